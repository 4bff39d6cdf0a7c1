// The serial converters' General pages against the simulated device: mode
// and brand codes both ways, the lists by firmware, the RS485 record's length
// by firmware, the UPB network ID, the console password and the serial flags
// word the window gets.
#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "devicelock.h"
#include "globals.h"
#include "pagefixture.h"
#include "serialgatewaypage.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using PageFixture::button;
using PageFixture::messages;
using PageFixture::waitIdle;

// The simulated device binds to this loopback address and the bus is opened towards it in init(),
// so both must use the same constant or the pages' requests would never reach the device.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// QByteArray::fromHex skips characters that are not hex digits, so the replies can be written with
// spaces between bytes: "01 2c" and "012c" both give the two bytes 0x01 0x2C. A mistyped letter
// would be dropped silently as well, shortening the reply.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Builds the page class a data row names. A name that is neither GeneralTemplate8 nor
// GeneralTemplate7 gives the GeneralTemplate59 page without complaint, so a misspelt row would
// test that one. typeOf() tells the names apart in the same way, and the two have to stay in step.
std::unique_ptr<SerialGatewayPage> makePage(const QString &name)
{
    if (name == QLatin1String("GeneralTemplate8"))
        return std::make_unique<GeneralTemplate8>();
    if (name == QLatin1String("GeneralTemplate7"))
        return std::make_unique<GeneralTemplate7>();
    return std::make_unique<GeneralTemplate59>();
}

int typeOf(const QString &name)
{
    // The device type passed to setDeviceContext() along with the page of that name. A page added
    // to makePage() needs its type here, otherwise it would be set up with 32952, the value that
    // any unlisted name falls through to.
    return name == QLatin1String("GeneralTemplate8") ? 32912 : name == QLatin1String("GeneralTemplate7") ? 32856 : 32952;
}

// The requests as operation and sub-command, in order.
QStringList steps(const SimDevice *device)
{
    QStringList list;
    for (const QByteArray &request : device->requests()) {
        // The operation is the big-endian pair at bytes 21 and 22 of the packet. The uchar casts
        // matter because char may be signed: 0xEF of operation EFFD would otherwise be
        // sign-extended before the shift and spoil the number.
        const quint16 operation = quint16(uchar(request.at(21)) << 8 | uchar(request.at(22)));
        // These three operations carry a sub-command as their first payload byte, at offset 25, so
        // they are listed as "201C/0E". The rest, such as EFFD, 000E and F003, appear as the bare
        // operation, and their byte 25 is not looked at.
        const bool sub = operation == 0x201C || operation == 0x201A || operation == 0x2024;
        list << (sub ? QString::asprintf("%04X/%02X", operation, uchar(request.at(25)))
                     : QString::asprintf("%04X", operation));
    }
    return list;
}

QStringList sent(const SimDevice *device)
{
    // Lists the same requests as steps(), but with the whole payload in hex, for tests that check
    // the bytes and not just the order.
    QStringList list;
    for (const QByteArray &request : device->requests()) {
        const quint16 operation = quint16(uchar(request.at(21)) << 8 | uchar(request.at(22)));
        // The length byte at offset 16 counts 11 bytes more than the payload, which begins at
        // offset 25. For "201C:0106090001" it holds 16, so 16 - 11 = 5 bytes are taken. Without
        // the cut, whatever follows the payload in the packet would show up in the compared text.
        list << QString::asprintf("%04X:", operation)
                    + QString::fromLatin1(request.mid(25, uchar(request.at(16)) - 11).toHex());
    }
    return list;
}

// What a combo shows: its item, or the code it says as read.
QString shownBy(const QComboBox *combo)
{
    // A code that no item names leaves the combo without a current item and puts the code, in
    // decimal, in the placeholder. Baud byte 0x0C is therefore returned as "12", where
    // currentText() alone would give an empty string.
    return combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
}

// The item texts in list order, so that a comparison notices an item in the wrong place as well as
// a missing one.
QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// Each test reads a page from the simulated device, acts on its widgets, and compares the requests
// that arrived. The replies are kept in members that the responders look up when a request comes
// in, so a test can change a member between two refreshes to change what the next read gets. Qt
// Test runs init() and cleanup() around each test function and each row of its data, so a row
// starts with a new device and the default replies set there.
class TestSerialGatewayPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // Reply to 201C/00, the RS232 read: the sub-command echoed, then mode, baud, parity and stop
    // bit. Here mode 3 is Convert, baud index 5 is 9600, parity 0 is None and stop 1 is "Stop Bit
    // 1". The save sends the same four bytes behind sub-command 01.
    QByteArray rs232 = hex("00 03 05 00 01");
    // Reply to 201C/02, the RS485 read: the echo, mode, baud, parity and stop bit, then the
    // waiting time in two bytes, high byte first, and the brand. 01 2C is 300 ms and the brand is
    // 5. The save uses sub-command 03 with the same layout, and how much of the tail it carries
    // depends on the firmware.
    QByteArray rs485 = hex("02 05 05 00 01 01 2c 05");
    // Reply to 2024/81, the console read: the echo, F8 for success, then six setting bytes. An
    // untouched save returns those six behind sub-command 82, as consolePassword_data() expects in
    // "2024:82010102000304". init() does not restore this member or networkReply, so a test that
    // changed either would have to put it back.
    QByteArray consoleReply = hex("81 f8 01 01 02 00 03 04");
    // Reply to 201A/64, the network ID read: the echo and ID 7. The ID is written back with
    // sub-command 65.
    QByteArray networkReply = hex("64 07");

    void answer()
    {
        // The lambda captures this, so it returns whatever rs232 and rs485 hold when the request
        // arrives. Sub-commands other than the two reads get their own number back in one byte,
        // which is the reply the port saves receive here.
        device->setResponder(0x201C, [this](const QByteArray &request) {
            const int sub = uchar(request.at(25));
            return sub == 0 ? rs232 : sub == 2 ? rs485 : QByteArray(1, char(sub));
        });
        device->setResponder(0x201A, [this](const QByteArray &request) {
            return uchar(request.at(25)) == 0x64 ? networkReply : QByteArray(1, request.at(25));
        });
        // The console read and the console record's save have replies of their own. Any other
        // sub-command, the password's 83 among them, is answered with its echo and F8, so the
        // password is accepted whenever it is sent.
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const int sub = uchar(request.at(25));
            return sub == 0x81 ? consoleReply : sub == 0x82 ? recordReply : QByteArray(1, char(sub)) + hex("f8");
        });
    }

    // Brings a page to the state most tests start from: shown, read once and idle. It must be
    // shown, since several tests ask isVisible(), which is false for the children of a window that
    // is not. The result of waitIdle() is not checked here because QVERIFY returns without a value
    // and would not compile in a function that returns one.
    std::unique_ptr<SerialGatewayPage> readPage(const QString &name, const QByteArray &firmware)
    {
        device->setReply(0xEFFD, firmware);
        answer();
        auto page = makePage(name);
        page->setDeviceContext(1, 2, typeOf(name), QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        waitIdle(page.get());
        return page;
    }

    // Reply to 2024/82, the console record's save. F8 in the second byte means taken;
    // consolePassword_data() uses F5 to have it refused.
    QByteArray recordReply = hex("82 f8");

    // The COM-port gateway's device: every record answered, in its shape.
    void answerGateway()
    {
        device->setResponder(0x201C, [this](const QByteArray &request) {
            const int sub = uchar(request.at(25));
            if (sub == 0)
                return rs232;
            if (sub == 2)
                return rs485;
            // Sub-command 15 writes the lock, and gatewayLock() expects the page to accept this
            // answer as the device having been locked.
            if (sub == 0x15)
                return hex("15f8");
            // Twenty zero bytes behind the echo stand in for the gateway's other 201C records,
            // such as those of the network column. The length matters:
            // failedReadAgainHoldsItsBlock() shows that a record cut to two bytes behind the echo
            // counts as a failed read.
            return QByteArray(1, char(sub)) + QByteArray(20, '\0');
        });
        // Any 201A sub-command is answered with its echo and 07, so a read of the network ID gives
        // 7 on the gateway too, whatever networkReply holds.
        device->setResponder(0x201A, [](const QByteArray &request) { return QByteArray(1, request.at(25)) + hex("07"); });
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const int sub = uchar(request.at(25));
            // From 1.93 on a refresh sends sub-command BC twice. The reply therefore repeats the
            // first two payload bytes of the request instead of a fixed pair, so that each answer
            // carries the second byte its own request had.
            if (sub == 0xBC || sub == 0xBD)
                return request.mid(25, 2) + QByteArray(48, '\0');
            if (sub == 0x81)
                return consoleReply;
            if (sub == 0xC6)
                return linkReply;
            if (sub == 0xC8)
                return hex("c8f8") + paradoxTable;
            // The remaining 2024 sub-commands, the saves among them, get F8 and thirty zero bytes,
            // so they succeed and a read finds a record to take apart.
            return QByteArray(1, char(sub)) + hex("f8") + QByteArray(30, '\0');
        });
    }

    // The counterpart of readPage() for the COM-port gateway, with answerGateway() in place of
    // answer() because this page also reads the network, lock and Paradox records. It returns the
    // concrete class, through which the tests reach lock().
    std::unique_ptr<GeneralTemplate7> readGateway(const QByteArray &firmware)
    {
        device->setReply(0xEFFD, firmware);
        answerGateway();
        auto page = std::make_unique<GeneralTemplate7>();
        page->setDeviceContext(1, 2, 32856, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        waitIdle(page.get());
        return page;
    }

    // Reply to 2024/C6, the Paradox link: the echo, F8, then the state. 00 is shown as "Link
    // Successfully!" and 01 as "Link Fail!".
    QByteArray linkReply = hex("c6f800");
    QByteArray paradoxTable;

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        // The rooms are set up once for the whole run and not before each test.
        // amplifierZoneTakesTheRoomFromAnotherDevice() sets them again with a third room and does
        // not restore them, so later tests can count on Kitchen being 3 and Hall being 5, but not
        // on there being just two rooms.
        QVERIFY(PageFixture::projectRooms({{3, QStringLiteral("Kitchen")}, {5, QStringLiteral("Hall")}}));
    }

    void init()
    {
        // The bus has to be open first, because the simulated device is given its port on the next
        // line.
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        // The device answers as subnet 1, device 2, the address that readPage() and readGateway()
        // give their pages. Its type stays 32912 even when the page under test belongs to another
        // type.
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 32912, this);
        device->setReply(0x000E, QByteArray("Gate"));
        device->setReply(0xF003, hex("0102030405060708"));
        // Tests overwrite these replies freely, so they are restored before each one. Without
        // that, a cut or unusual record from one data row would carry over into the next.
        rs232 = hex("00 03 05 00 01");
        rs485 = hex("02 05 05 00 01 01 2c 05");
        recordReply = hex("82 f8");
        linkReply = hex("c6f800");
        // The bytes 1 to 28 make each Paradox command distinct, so a shifted or swapped cell is
        // noticed. The last one, 0x1C, has to appear as "28".
        paradoxTable.clear();
        for (int i = 0; i < 28; ++i)
            paradoxTable.append(char(i + 1));
        // Prompts are answered with Ok from code, so that no message box waits for a person and
        // stalls the run. A test that needs another answer installs its own responder, as
        // gatewayLock() does with Yes.
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Ok, {}}; });
    }

    void cleanup()
    {
        // Runs after a failed test as well, so the state shared between tests is dropped here and
        // not at the end of the tests: the prompt responder, the device, and the sockets that
        // init() opens again.
        UserPrompt::clearResponder();
        delete device;
        busSocket.closeSockets();
    }

    // An RS232 mode code as each page reads it, and an item as it is sent.
    void rs232Codes_data()
    {
        // "code" is the mode byte the device reports, "shown" what the combo must say, "chosen"
        // the item index to pick, and "request" the first request of the Save. Index and code are
        // different numbers: on GeneralTemplate8, index 5 stands for code 9.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("request");
        // The video matrix and the amplifier fix 115200 baud (index 9): the
        // page shows it over the device's 9600, and the Save sends it, the
        // mode picked as it was read or anew.
        QTest::newRow("8: 6 is the video matrix, index 4 sends 6")
            << "GeneralTemplate8" << 6 << "HDBASET VIDEO MATRIX" << 4 << "201C:0106090001";
        QTest::newRow("8: 9 is the amplifier, index 5 sends 9")
            << "GeneralTemplate8" << 9 << "4ZONE AMPLIFIER" << 5 << "201C:0109090001";
        // The device reports Convert at 9600 here. Picking item 4 must change the baud byte along
        // with the mode, so 03 05 00 01 becomes 06 09 00 01.
        QTest::newRow("8: the video matrix chosen sends its baud rate")
            << "GeneralTemplate8" << 3 << "Convert" << 4 << "201C:0106090001";
        // Code 10 has no item on this page, so the combo says "10". Picking item 3, Convert,
        // replaces the code with 03 and leaves the 9600 that was read.
        QTest::newRow("8: 10 is no mode here") << "GeneralTemplate8" << 10 << "10" << 3 << "201C:0103050001";
        // The same code 10 does have an item on GeneralTemplate59, at index 2. The request must
        // carry 0a and not the index.
        QTest::newRow("59: 10 is C-Bus, index 2 sends 10")
            << "GeneralTemplate59" << 10 << "CLIPSAL C-BUS" << 2 << "201C:010a050001";
        QTest::newRow("59: 1 is no mode here") << "GeneralTemplate59" << 1 << "1" << 1 << "201C:0103050001";
    }

    void rs232Codes()
    {
        QFETCH(QString, page);
        QFETCH(int, code);
        QFETCH(QString, shown);
        QFETCH(int, chosen);
        QFETCH(QString, request);
        // The mode under test is put into an otherwise ordinary record: echo 00, the code, then
        // 9600, no parity and one stop bit. A 09 in the baud byte of the Save can then only have
        // come from the mode's preset.
        rs232 = QByteArray(1, '\0') + QByteArray(1, char(code)) + hex("05 00 01");
        auto read = readPage(page, "Kez V2.05");
        QCOMPARE(shownBy(read->rs232Mode()), shown);
        PageFixture::pick(read->rs232Mode(), chosen);
        // Cleared after the read and the pick, so that the first request in the list is the Save's
        // port record. Requests that might follow it are not compared.
        device->clearRequests();
        button(read.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(read.get()));
        QCOMPARE(sent(device).first(), request);
    }

    // A mode that fixes its port's parameters shows them over what the
    // device holds (115200, Even, Stop Bit 1.5 here), its combos disabled;
    // every Save sends what they show: untouched, after a Save, and with
    // the mode picked away and back. Steps: "mode N" picks the port's mode,
    // "save" presses its Save; each Save's record is checked.
    void presetsShownAreSent_data()
    {
        // The replies hold parameters that differ from the preset on purpose. A page that showed
        // or sent what it had read would produce 09 01 02 where the row wants 05 00 01.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("request");
        const QStringList at9600{"9600", "None", "Stop Bit 1"};
        const QStringList at115200{"115200", "None", "Stop Bit 1"};
        // These two names are the titles of the groups and hide the members rs232 and rs485 inside
        // this function. The bytes of the replies go into the "reply" column, and the test itself
        // copies them into the members.
        const QString rs232 = QStringLiteral("RS232 Parameter");
        const QString rs485 = QStringLiteral("RS485 Parameter");
        // CoolMaster (code 2) fixes 9600 baud, no parity, one stop bit.
        QTest::newRow("8: CoolMaster untouched, saved twice")
            << "GeneralTemplate8" << rs232 << hex("00 02 09 01 02") << at9600 << QStringList{"save", "save"}
            << "201C:0102050001";
        // The number after "mode" is an item index, so this picks Convert and then CoolMaster
        // again. Leaving and re-entering the mode must apply the preset once more and not bring
        // back the 115200, Even and 1.5 that the device holds.
        QTest::newRow("8: CoolMaster, Convert picked and CoolMaster again")
            << "GeneralTemplate8" << rs232 << hex("00 02 09 01 02") << at9600 << QStringList{"mode 3", "mode 2", "save"}
            << "201C:0102050001";
        QTest::newRow("8: CoolMaster, UPB picked and CoolMaster again")
            << "GeneralTemplate8" << rs232 << hex("00 02 09 01 02") << at9600 << QStringList{"mode 1", "mode 2", "save"}
            << "201C:0102050001";
        // Convert leaves the parameters to the user: what the preset left shows and goes.
        QTest::newRow("8: CoolMaster, then Convert")
            << "GeneralTemplate8" << rs232 << hex("00 02 09 01 02") << at9600 << QStringList{"mode 3", "save"}
            << "201C:0103050001";
        // Here the preset goes the other way: the device holds baud index 3 and the video matrix
        // fixes index 9, so 06 03 01 02 is read and 06 09 00 01 is sent.
        QTest::newRow("7: the video matrix untouched")
            << "GeneralTemplate7" << rs232 << hex("00 06 03 01 02") << at115200 << QStringList{"save", "save"}
            << "201C:0106090001";
        QTest::newRow("59: C-Bus untouched")
            << "GeneralTemplate59" << rs232 << hex("00 0a 09 01 02") << at9600 << QStringList{"save"}
            << "201C:010a050001";
        // Jablotron (code 7) fixes the RS485 port's 9600, no parity, one stop bit.
        QTest::newRow("8: RS485 Jablotron untouched")
            << "GeneralTemplate8" << rs485 << hex("02 07 09 01 02 01 2c 05") << at9600 << QStringList{"save", "save"}
            << "201C:0307050001012c05";
        // Item 4 of the RS485 list is Jablotron, sent as code 07. The waiting time 01 2c and the
        // brand 05 lie behind the preset parameters and must come through both picks unchanged.
        QTest::newRow("8: RS485 Jablotron, Convert picked and Jablotron again")
            << "GeneralTemplate8" << rs485 << hex("02 07 09 01 02 01 2c 05") << at9600
            << QStringList{"mode 1", "mode 4", "save"} << "201C:0307050001012c05";
    }

    void presetsShownAreSent()
    {
        QFETCH(QString, page);
        QFETCH(QString, port);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, steps);
        QFETCH(QString, request);
        const bool rs232Port = port == QLatin1String("RS232 Parameter");
        (rs232Port ? rs232 : rs485) = reply;
        // GeneralTemplate7 is read through readGateway(), since it asks for records that the
        // shorter answer() has no data for. The page is used through the base class from here on.
        const std::unique_ptr<SerialGatewayPage> read =
            page == QLatin1String("GeneralTemplate7") ? readGateway("Kez V2.05") : readPage(page, "Kez V2.05");
        QComboBox *mode = rs232Port ? read->rs232Mode() : read->rs485Mode();
        // The baud, parity and stop combos: those of the port's group after its mode.
        QList<QComboBox *> parameters = PageFixture::group(read.get(), port)->findChildren<QComboBox *>();
        // findChildren() lists the combos in the order of the group's children, so this slice
        // depends on baud, parity and stop bit being the three that follow the mode combo. Another
        // combo added between them would shift it.
        parameters = parameters.mid(parameters.indexOf(mode) + 1, 3);
        const auto showing = [&parameters] {
            QStringList texts;
            for (const QComboBox *combo : parameters)
                texts << combo->currentText();
            return texts;
        };
        QCOMPARE(showing(), shown);
        // The user cannot correct a parameter that the mode fixes, so after the read all three
        // must be disabled while still showing the preset.
        for (const QComboBox *combo : parameters)
            QVERIFY(!combo->isEnabled());
        QSignalSpy said(read.get(), &MyDialog::signalsMessage);
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1String("mode"))) {
                PageFixture::pick(mode, step.section(QLatin1Char(' '), 1).toInt());
                continue;
            }
            const QStringList before = showing();
            // The messages and requests are cleared before each Save, so a second Save is judged
            // by itself and cannot pass on what the first one left.
            said.clear();
            device->clearRequests();
            QTest::mouseClick(button(read.get(), port), Qt::LeftButton);
            QVERIFY(waitIdle(read.get()));
            QCOMPARE(messages(said), QStringList{"Success!"});
            // value(0) gives an empty string when nothing was sent, so the comparison fails with a
            // readable message where first() on an empty list would not be allowed.
            QCOMPARE(sent(device).value(0), request);
            // What was shown is what went, and stays shown.
            const QByteArray record = QByteArray::fromHex(sent(device).value(0).section(QLatin1Char(':'), 1).toLatin1());
            // Turns the bytes sent back into item texts. Byte 0 of the record is the sub-command
            // and byte 1 the mode, so baud, parity and stop bit begin at byte 2. In 01 02 05 00 01
            // the 05 selects baud item 5, "9600". This works because these three combos have their
            // items in code order, unlike the mode combo.
            QStringList went;
            for (int i = 0; i < 3; ++i)
                went << parameters.at(i)->itemText(uchar(record.at(2 + i)));
            QCOMPARE(went, before);
            QCOMPARE(showing(), before);
        }
    }

    // A port read well in a mode of the user's parameters, then read again
    // with its reply cut short: none of its editors takes input (its Mode
    // combo included, and the RS485 parameters a port of no mode enables),
    // and read well again they are as its mode has them.
    void aPortReadAgainShortTakesNoInput_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("cut");
        // The cut reply still has a valid mode and baud but ends before parity and stop bit. A
        // page that took over fields as they came would show a half-filled port here instead of a
        // failed read.
        QTest::newRow("59 RS232 Convert") << "GeneralTemplate59" << "RS232 Parameter" << hex("00 03 05 00 01") << hex("00 03 05");
        QTest::newRow("8 RS485 Modbus-Master")
            << "GeneralTemplate8" << "RS485 Parameter" << hex("02 05 05 00 01 01 2c 00") << hex("02 05 05");
    }

    void aPortReadAgainShortTakesNoInput()
    {
        QFETCH(QString, page);
        QFETCH(QString, port);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, cut);
        const bool rs232Port = port == QLatin1String("RS232 Parameter");
        // A reference to the member that the responder reads. Assigning to it changes the port's
        // next answer, with no need to choose the port again or install another responder.
        QByteArray &answered = rs232Port ? rs232 : rs485;
        answered = reply;
        auto read = readPage(page, "Kez V2.05");
        QGroupBox *group = PageFixture::group(read.get(), port);
        // Collects the class names of the editors that would take input, so a failure tells which
        // kind was left enabled. isVisibleTo(group) looks at the editor's own state within the
        // group, which leaves out the editors hidden for the current mode.
        const auto live = [group] {
            QStringList out;
            for (QWidget *editor : group->findChildren<QWidget *>()) {
                if ((qobject_cast<QComboBox *>(editor) || qobject_cast<QLineEdit *>(editor)
                     || qobject_cast<QRadioButton *>(editor))
                    && editor->isVisibleTo(group) && editor->isEnabled())
                    out << editor->metaObject()->className();
            }
            return out;
        };
        // Guards against an empty pass: if the good read had already left no live editor, the
        // check after the short reply would prove nothing.
        QVERIFY(!live().isEmpty());
        answered = cut;
        read->refresh();
        QVERIFY(waitIdle(read.get()));
        QCoreApplication::processEvents();
        QCOMPARE(live(), QStringList());
        answered = reply;
        read->refresh();
        QVERIFY(waitIdle(read.get()));
        QCoreApplication::processEvents();
        // Convert and Modbus-Master leave the parameters to the user.
        for (QComboBox *combo : group->findChildren<QComboBox *>()) {
            // Combos the mode keeps hidden are skipped. Those in view must all be enabled again,
            // which shows that the failed read left no lasting lock on the port. The first item's
            // text in the message helps to tell which combo failed.
            if (combo->isVisibleTo(group))
                QVERIFY2(combo->isEnabled(), qPrintable(combo->itemText(0)));
        }
    }

    // RS485 values the editors cannot show: a brand no item names (12 on
    // 1.40, said as read, no item current) and a waiting time past the edit's cap
    // (FF FF, shown as 20000). Left alone they go back as held; touched,
    // picked away and back or typed as shown, as what the editor holds, also
    // after a save. Steps: "brand N" picks, "wait T" types, "save" saves;
    // the last save's record is checked.
    void rs485HeldValues_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("request");
        // Mode 5, baud index 9, parity 2, stop 3, 300 ms and brand 0x0C. The parameters differ
        // from the defaults too, so the expected request shows that the entire record goes back as
        // it was held.
        const QByteArray brand12 = hex("02 05 09 02 03 01 2c 0c");
        QTest::newRow("brand 12 left alone")
            << "GeneralTemplate7" << QByteArray("Kez V1.40") << brand12 << QStringList{"save"}
            << "201C:030509020301" "2c0c";
        // Picking item 1 and then item 0 ends on a brand the combo really shows, so 00 is sent.
        // The 12 that was read must not return once the user has touched the combo.
        QTest::newRow("brand 12, picked away and back")
            << "GeneralTemplate7" << QByteArray("Kez V1.40") << brand12 << QStringList{"brand 1", "brand 0", "save"}
            << "201C:030509020301" "2c00";
        // The first Save sends brand 1, which then becomes the value the page holds. The second
        // must send the newly picked 0, and it is the one compared, since the requests are cleared
        // before each Save.
        QTest::newRow("brand 12, 1 saved, then the first again")
            << "GeneralTemplate7" << QByteArray("Kez V1.40") << brand12
            << QStringList{"brand 1", "save", "brand 0", "save"} << "201C:030509020301" "2c00";
        // FF FF is 65535, above the 20000 that the edit can show. The text on the page and the
        // value it holds therefore differ from the start.
        const QByteArray waitFF = hex("02 05 05 00 01 ff ff 05");
        QTest::newRow("waiting FF FF left alone")
            << "GeneralTemplate8" << QByteArray("Kez V1.02") << waitFF << QStringList{"save"}
            << "201C:0305050001" "ffff05";
        // The typed text equals the one already shown, so only the act of typing separates this
        // row from the one before. Typed, 20000 goes out as 4e 20; untouched, the ff ff goes back.
        QTest::newRow("waiting FF FF, 20000 typed")
            << "GeneralTemplate8" << QByteArray("Kez V1.02") << waitFF << QStringList{"wait 20000", "save"}
            << "201C:0305050001" "4e2005";
    }

    void rs485HeldValues()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, steps);
        rs485 = reply;
        std::unique_ptr<SerialGatewayPage> read;
        if (page == QLatin1String("GeneralTemplate7"))
            read = readGateway(firmware);
        else
            read = readPage(page, firmware);
        // Checks the starting point before the steps run: the held value must really be one its
        // editor cannot show, the brand on the gateway or the waiting time on the converter.
        if (page == QLatin1String("GeneralTemplate7"))
            QCOMPARE(shownBy(read->brandCombo()), QStringLiteral("12"));
        else
            QCOMPARE(read->waitingTime()->text(), QStringLiteral("20000"));
        QSignalSpy said(read.get(), &MyDialog::signalsMessage);
        for (const QString &step : steps) {
            // The part after the first space, "1" for "brand 1". For "save" it is empty and is not
            // used, because any step that is neither a brand nor a wait is taken as a Save.
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("brand"))) {
                PageFixture::pick(read->brandCombo(), argument.toInt());
            } else if (step.startsWith(QLatin1String("wait"))) {
                PageFixture::typeInto(read->waitingTime(), argument);
            } else {
                said.clear();
                device->clearRequests();
                button(read.get(), "RS485 Parameter")->click();
                QVERIFY(waitIdle(read.get()));
                QCOMPARE(messages(said), QStringList{"Success!"});
            }
        }
        // QTEST compares with the "request" column of the current row. The last Save is the one
        // that counts, as each Save clears the list first.
        QTEST(sent(device).value(0), "request");
    }

    // A port's byte no item of its combo names (baud 12, parity 7, stop 9,
    // mode 0x20) is said as read, no item current, and goes as read on an
    // untouched Save, after a Tab pass and after another combo's pick; the
    // combo picked sends what it then shows. Steps: "save", "tab" (Tab from
    // each combo), "pick C I" (combo C of mode, baud, parity, stop to item
    // I); after each Save the record's bytes are what the combos show.
    void portCodesNoItemNames_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("request");
        // As in presetsShownAreSent_data(), these are group titles that hide the reply members of
        // the same names.
        const QString rs232 = QStringLiteral("RS232 Parameter");
        const QString rs485 = QStringLiteral("RS485 Parameter");
        // Convert with baud byte 0x0C, which lies beyond the baud items. Convert lets the user set
        // the parameters, so no preset replaces the byte.
        const QByteArray baud12 = hex("00 03 0c 00 01");
        const QStringList baud12Shown{"Convert", "12", "None", "Stop Bit 1"};
        QTest::newRow("baud 12 untouched, saved twice")
            << "GeneralTemplate8" << QByteArray("Kez V2.05") << rs232 << baud12 << baud12Shown
            << QStringList{"save", "save"} << "201C:01030c0001";
        QTest::newRow("baud 12, Tab passed")
            << "GeneralTemplate8" << QByteArray("Kez V2.05") << rs232 << baud12 << baud12Shown
            << QStringList{"tab", "save"} << "201C:01030c0001";
        // "pick 2 1" sets parity, combo 2, to item 1. Just that byte changes: 03 0c 00 01 becomes
        // 03 0c 01 01, and the unnamed baud still goes back as read.
        QTest::newRow("baud 12, parity picked")
            << "GeneralTemplate8" << QByteArray("Kez V2.05") << rs232 << baud12 << baud12Shown
            << QStringList{"pick 2 1", "save"} << "201C:01030c0101";
        // The first Save sends 0c back, then item 0 of the baud combo is picked. That has to
        // replace the held code with 00, although a Save has already confirmed the 0c.
        QTest::newRow("baud 12, 300 picked")
            << "GeneralTemplate8" << QByteArray("Kez V2.05") << rs232 << baud12 << baud12Shown
            << QStringList{"save", "pick 1 0", "save"} << "201C:0103000001";
        // Modbus-Slave (4) comes with 1.29: before it, 4 is a code no item names.
        const QByteArray slave = hex("02 04 0c 07 09");
        QTest::newRow("RS485 4, 12, 7, 9 untouched")
            << "GeneralTemplate7" << QByteArray("Kez V1.20") << rs485 << slave << QStringList{"4", "12", "7", "9"}
            << QStringList{"tab", "save", "save"} << "201C:03040c0709";
        // The reply ends after the stop bit, which is a whole record for firmware 1.20; waiting
        // time and brand come with later versions. All three parameters are codes without an item.
        const QByteArray convert = hex("02 03 0c 07 09");
        const QStringList convertShown{"Convert", "12", "7", "9"};
        QTest::newRow("RS485 12, 7, 9, the stop bit picked")
            << "GeneralTemplate7" << QByteArray("Kez V1.20") << rs485 << convert << convertShown
            << QStringList{"pick 3 1", "save"} << "201C:03030c0701";
        // Once every parameter has been picked, nothing of 0c 07 09 may remain: items 5, 2 and 3
        // are sent as 05 02 03.
        QTest::newRow("RS485 12, 7, 9, every parameter picked")
            << "GeneralTemplate7" << QByteArray("Kez V1.20") << rs485 << convert << convertShown
            << QStringList{"pick 1 5", "pick 2 2", "pick 3 3", "save"} << "201C:0303050203";
        // 0x20 is shown in decimal as "32". An unknown mode also fixes no parameters, so the 9600,
        // None and one stop bit that were read stay on show.
        const QByteArray mode32 = hex("00 20 05 00 01");
        const QStringList mode32Shown{"32", "9600", "None", "Stop Bit 1"};
        QTest::newRow("mode 0x20 untouched")
            << "GeneralTemplate8" << QByteArray("Kez V2.05") << rs232 << mode32 << mode32Shown
            << QStringList{"tab", "save"} << "201C:0120050001";
        QTest::newRow("mode 0x20, Convert picked")
            << "GeneralTemplate8" << QByteArray("Kez V2.05") << rs232 << mode32 << mode32Shown
            << QStringList{"save", "pick 0 3", "save"} << "201C:0103050001";
    }

    void portCodesNoItemNames()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, firmware);
        QFETCH(QString, port);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, steps);
        const bool rs232Port = port == QLatin1String("RS232 Parameter");
        (rs232Port ? rs232 : rs485) = reply;
        const std::unique_ptr<SerialGatewayPage> read =
            page == QLatin1String("GeneralTemplate7") ? readGateway(firmware) : readPage(page, firmware);
        QComboBox *mode = rs232Port ? read->rs232Mode() : read->rs485Mode();
        QList<QComboBox *> combos = PageFixture::group(read.get(), port)->findChildren<QComboBox *>();
        // Mode, baud, parity and stop bit as combos 0 to 3, the numbers that the "pick" steps use.
        // The slice starts at the mode combo itself and relies on the order of the group's
        // children.
        combos = combos.mid(combos.indexOf(mode), 4);
        const auto showing = [&combos] {
            QStringList texts;
            for (const QComboBox *combo : combos)
                texts << shownBy(combo);
            return texts;
        };
        QCOMPARE(showing(), shown);
        // Where the code is only said, the combo must have no current text. The number belongs to
        // the placeholder and must not have become an item or an entry.
        for (const QComboBox *combo : combos) {
            if (combo->currentIndex() < 0)
                QVERIFY(combo->currentText().isEmpty());
        }
        QSignalSpy said(read.get(), &MyDialog::signalsMessage);
        for (const QString &step : steps) {
            // Moves the focus into each combo and out again with Tab, which must not select an
            // item or mark the value as edited. The display is compared with the one after the
            // read, so a row has to put its "tab" step before any "pick".
            if (step == QLatin1String("tab")) {
                for (QComboBox *combo : combos) {
                    combo->setFocus();
                    QTest::keyClick(combo, Qt::Key_Tab);
                }
                QCOMPARE(showing(), shown);
                continue;
            }
            if (step.startsWith(QLatin1String("pick"))) {
                // section() with the same start and end takes one word: in "pick 3 1", word 1 is
                // the combo and word 2 the item.
                PageFixture::pick(combos.at(step.section(QLatin1Char(' '), 1, 1).toInt()),
                                  step.section(QLatin1Char(' '), 2, 2).toInt());
                continue;
            }
            said.clear();
            device->clearRequests();
            QTest::mouseClick(button(read.get(), port), Qt::LeftButton);
            QVERIFY(waitIdle(read.get()));
            QCOMPARE(messages(said), QStringList{"Success!"});
            // Each byte is what its combo shows: the item's code, or the code said.
            const QByteArray record =
                QByteArray::fromHex(sent(device).value(0).section(QLatin1Char(':'), 1).toLatin1());
            // Starts at 1 because the mode's item index is not its code. Combo i matches byte 1 +
            // i of the record: with 01 03 0c 00 01, the baud combo (i = 1) is compared with byte
            // 2, 0x0C, and its placeholder "12" agrees. Where an item is current, its index is the
            // code.
            for (int i = 1; i < 4; ++i) {
                const QComboBox *combo = combos.at(i);
                QCOMPARE(combo->currentIndex() < 0 ? combo->placeholderText() : QString::number(combo->currentIndex()),
                         QString::number(uchar(record.at(1 + i))));
            }
        }
        QTEST(sent(device).value(0), "request");
    }

    // The converter's lists follow its firmware, items kept in code order
    // when the page moves between devices.
    void listsByFirmware()
    {
        // One page object is refreshed against changing firmware, so items must be removed as well
        // as added. The order is deliberate: 1.01, up to 1.03 and 1.16, then back down to 1.04,
        // where what 1.16 added has to disappear again.
        auto page = readPage("GeneralTemplate8", "Kez V1.01");
        QCOMPARE(page->rs232Mode()->count(), 5);
        QCOMPARE(page->brandCombo()->count(), 5);
        device->setReply(0xEFFD, QByteArray("Kez V1.03"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->brandCombo()->count(), 10);
        QCOMPARE(page->rs232Mode()->count(), 5);
        device->setReply(0xEFFD, QByteArray("Kez V1.16"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->rs232Mode()->count(), 6);
        // Ten brands are there from 1.03, so this checks the seven that follow, 17 in all. At 1.04
        // just the first of them is left, which gives 11.
        QCOMPARE(items(page->brandCombo()).mid(10),
                 (QStringList{"Daikin Altherma HPC", "SUMSUNG-MIM-B19N", "Carrier Thermostat", "York Thermostat",
                              "SABIANA", "Vaillant-aro-VAIR-pro", "Midea GW MOD"}));
        device->setReply(0xEFFD, QByteArray("Kez V1.04"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->brandCombo()->count(), 11);
        // The sixth RS232 mode is there at 1.04 and was absent at 1.03, so these two steps check
        // both sides of its threshold.
        QCOMPARE(page->rs232Mode()->itemText(5), QStringLiteral("4ZONE AMPLIFIER"));
    }

    // The RS485 record: the meter's brand byte only from 1.02; 300 ms as 01 2C;
    // the window learns the meter only where the device has it.
    void rs485RecordByFirmware_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("request");
        QTest::addColumn<uint>("flags");
        // RS232 "Convert" is bit 0 on both.
        QTest::newRow("1.01") << QByteArray("Kez V1.01") << "201C:030505000101f4" << 1u;
        // 5 is bit 0 for the RS232 Convert mode plus bit 2, value 4, for the meter. In the
        // request, 01f4 is the typed 500 ms and the closing 05 is the brand byte that 1.01 does
        // not get.
        QTest::newRow("1.02") << QByteArray("Kez V1.02") << "201C:030505000101f405" << 5u;
    }

    void rs485RecordByFirmware()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QString, request);
        QFETCH(uint, flags);
        device->setReply(0xEFFD, firmware);
        answer();
        // The page is set up by hand because the spy has to be connected before the first refresh.
        // readPage() would return after the signals of that read had already been sent.
        GeneralTemplate8 page;
        page.setDeviceContext(1, 2, 32912, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.show();
        QSignalSpy tabs(&page, &MyDialog::tabWidgetChanged);
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The read emits the signal twice. The second one is checked: its argument 2 must be 2,
        // and its argument 3 is the flags word.
        QCOMPARE(tabs.size(), 2);
        QCOMPARE(tabs.at(1).at(2).toInt(), 2);
        QCOMPARE(tabs.at(1).at(3).toUInt(), flags);
        QCOMPARE(page.waitingTime()->text(), QStringLiteral("300"));
        PageFixture::clickBox(page.meterButton());
        PageFixture::typeInto(page.waitingTime(), QStringLiteral("500"));
        device->clearRequests();
        button(&page, "RS485 Parameter")->click();
        QVERIFY(waitIdle(&page));
        // The whole list is compared, so the Save must send this one record and nothing besides.
        QCOMPARE(sent(device), QStringList{request});
    }

    // UPB: the network ID follows the RS232 record; without its answer the
    // save fails and the window learns nothing.
    void upbNetworkId()
    {
        // Mode 1 is UPB, the mode that shows the network ID. Baud index 4 sets the record apart
        // from the default reply.
        rs232 = hex("00 01 04 00 01");
        auto page = readPage("GeneralTemplate8", "Kez V2.05");
        QCOMPARE(page->networkIdEdit()->text(), QStringLiteral("7"));
        QVERIFY(page->networkIdEdit()->isVisible());
        QSignalSpy tabs(page.get(), &MyDialog::tabWidgetChanged);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(page.get()));
        // The order is part of the check: the port record first, then the ID under sub-command 65.
        // A successful Save also emits tabWidgetChanged once.
        QCOMPARE(sent(device), (QStringList{"201C:0101040001", "201A:6507"}));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(tabs.size(), 1);
        // Only the ID's operation falls silent, so the port record is still answered and the Save
        // fails at its second step. The window must not be told of a mode whose setup is half
        // done, hence no signal.
        device->setBehaviour(0x201A, SimDevice::Behaviour::Silent);
        said.clear();
        tabs.clear();
        button(page.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Save Network ID (Time Out)!"});
        QCOMPARE(tabs.size(), 0);
        page->networkIdEdit()->clear();
        said.clear();
        button(page.get(), "RS232 Parameter")->click();
        // There is no waitIdle() here because the empty ID is refused inside the click itself, so
        // the message is already there.
        QCOMPARE(messages(said), QStringList{"Please input network id!"});
    }

    // The console's password goes after its record, and only after the
    // record was taken; only four printable characters are sent.
    void consolePassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("said");
        // The console record as an untouched page saves it: sub-command 82 and the six bytes from
        // consoleReply. In the rows below, 83 carries the password in ASCII, 31 32 33 34 for
        // "1234".
        const QString record = QStringLiteral("2024:82010102000304");
        QTest::newRow("none") << "" << hex("82f8") << QStringList{record} << QStringList{"Success!"};
        QTest::newRow("1234") << "1234" << hex("82f8") << QStringList{record, "2024:8331323334"}
                              << QStringList{"Success!"};
        // F5 refuses the record, so no 83 request may follow. The device would otherwise have a
        // new password next to its old settings.
        QTest::newRow("record refused") << "1234" << hex("82f5") << QStringList{record}
                                        << QStringList{"Failed To Save Console Setting!"};
        // Three characters are turned down before anything is sent, so the list of requests is
        // empty and the console record stays unsent too.
        QTest::newRow("three") << "123" << hex("82f8") << QStringList()
                               << QStringList{"The length of password is 4 characters!"};
        QTest::newRow("not ASCII") << "12\u00e934" << hex("82f8") << QStringList{record, "2024:8331323334"}
                                   << QStringList{"Success!"};
    }

    void consolePassword()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, record);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, said);
        recordReply = record;
        auto page = readPage("GeneralTemplate59", "Kez V1.00");
        // Typed key by key, as a person would.
        for (const QChar c : typed) {
            // Sends the key event straight to the edit with the character as its text, so the
            // edit's own filtering of input decides what is taken. setText() would bypass the
            // handling of keys.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(page->consolePassword(), &press);
        }
        // Created after the page was read, so messages from the read are not counted among those
        // of the Save.
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Console Setting")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), requests);
        QCOMPARE(messages(spoken), said);
    }

    // Jablotron on RS485 shows the console; each port's help icon tells its
    // text, titled with the device.
    void consoleShownAndHelp()
    {
        // Mode 7 is Jablotron. The waiting time 00 02 and the brand 03 complete the record for
        // this page.
        rs485 = hex("02 07 05 00 01 00 02 03");
        auto page = readPage("GeneralTemplate59", "Kez V1.00");
        QVERIFY(page->consoleGroup()->isVisible());
        QCOMPARE(PageFixture::edits(page.get(), "Console Setting").at(0)->text(), QStringLiteral("1"));
        const QList<QLabel *> icons = page->findChildren<QLabel *>();
        QStringList texts;
        for (QLabel *icon : icons) {
            // The help icons are the labels 24 pixels wide that carry a pixmap, and other labels
            // are passed over. The pointer check must come before any use, since pixmap() returns
            // null for a label that shows text.
            if (icon->width() != 24 || icon->pixmap() == nullptr)
                continue;
            // The right button is pressed here and the left one in helpIcons(), so between them
            // the tests require the help to open with either.
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                              Qt::NoModifier);
            QApplication::sendEvent(icon, &press);
        }
        for (const UserPrompt::Request &asked : UserPrompt::asked()) {
            QCOMPARE(asked.title, QStringLiteral("1-2-X"));
            texts << asked.text;
        }
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.contains(SerialGatewayPage::rs232HelpText()));
        QVERIFY(texts.contains(SerialGatewayPage::rs485HelpText()));
        // The text is compared letter for letter, with its spelling and its mixed line ends as
        // they stand. Correcting a word or a line break in the help means changing it here as
        // well.
        QVERIFY(SerialGatewayPage::rs232HelpText().startsWith(
            QStringLiteral("You can set it as UPB,Cool Master,or Convert Funcation.\r\n\nUPB\r\n")));
        QVERIFY(SerialGatewayPage::rs232HelpText().contains(QStringLiteral("to 70%")));
        QVERIFY(SerialGatewayPage::rs232HelpText().contains(QStringLiteral("PRM3: 70,PRM4: 0\r\n\n")));
    }

    // Help icons: the lock, both ports and the network interface on the
    // gateway; both ports on the converters.
    void helpIcons_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("icons");
        QTest::newRow("7") << "GeneralTemplate7" << 4;
        QTest::newRow("8") << "GeneralTemplate8" << 2;
        QTest::newRow("59") << "GeneralTemplate59" << 2;
    }

    void helpIcons()
    {
        QFETCH(QString, page);
        QFETCH(int, icons);
        auto built = makePage(page);
        // The page is neither shown nor read, so the icons have to give their help before the
        // device has answered anything.
        built->setDeviceContext(1, 2, typeOf(page), QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        int pressed = 0;
        for (QLabel *label : built->findChildren<QLabel *>()) {
            if (!label->pixmap() || label->pixmap()->isNull())
                continue;
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(label, &press);
            ++pressed;
        }
        // Two separate counts: the number of labels with a picture, and the number of prompts they
        // raised. An icon that stays silent fails the second even though the first is right.
        QCOMPARE(pressed, icons);
        QCOMPARE(UserPrompt::asked().size(), icons);
    }

    // The amplifier's zone takes a room of its own: the room's other audio
    // source goes, "N/A" takes the zone out.
    void amplifierZoneRoom()
    {
        // The table is emptied because the test counts its rows, and the database outlives a
        // single test.
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_audio")));
        rs232 = hex("00 09 09 00 01");
        auto page = readPage("GeneralTemplate8", "Kez V2.05");
        PageFixture::pick(page->zoneCombo(), 1);
        PageFixture::pick(page->roomCombo(), page->roomCombo()->findText(QStringLiteral("Kitchen")));
        button(page.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(page.get()));
        // Item 1 of the zone combo is zone 2, as zone numbers start at 1 and items at 0. The row
        // therefore reads: room 3 (Kitchen), zone 2, of the device at subnet 1, device 2.
        QCOMPARE(PageFixture::sqliteRows(
                     QStringLiteral("select room_id,zone_no,zone_subnet_id,zone_device_id from tbl_project_audio")),
                 QStringLiteral("3|2|1|2"));
        // Zone 1 was never given a room and must show "N/A", and going back to zone 2 must bring
        // Kitchen up again. The room shown belongs to the zone and is not simply the last one
        // picked.
        PageFixture::pick(page->zoneCombo(), 0);
        QCOMPARE(page->roomCombo()->currentText(), QStringLiteral("N/A"));
        PageFixture::pick(page->zoneCombo(), 1);
        QCOMPARE(page->roomCombo()->currentText(), QStringLiteral("Kitchen"));
        // Item 0 is "N/A". Saving it deletes the zone's row instead of storing an empty room, so
        // the table ends with no rows.
        PageFixture::pick(page->roomCombo(), 0);
        button(page.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral("select count(*) from tbl_project_audio")), QStringLiteral("0"));
    }

    // A room plays one audio source. Zone 2 of this amplifier (row 1012 in
    // the Hall, with the app editor's volume, version, name, IP and MAC)
    // picked into Bed, where zone 1 of amplifier 1-42 stands (row 1020):
    // row 1012 keeps its id and every column and takes Bed; 1020 goes, and
    // the Save names it. No row becomes another device's zone.
    void amplifierZoneTakesTheRoomFromAnotherDevice()
    {
        QVERIFY(PageFixture::projectRooms({{3, QStringLiteral("Kitchen")}, {5, QStringLiteral("Hall")},
                                           {7, QStringLiteral("Bed")}}));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_audio")));
        // Two zones of this amplifier, 1-2, and one of amplifier 1-42. Each row has its own
        // volume, name, MAC and IP, so a row that was rebuilt, or mixed with another, would differ
        // in the comparison.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_audio(id,room_id,subnet_id,device_id,volume,version,music_type,arylic_name,"
            "arylic_mac,arylic_ip,zone_no,zone_subnet_id,zone_device_id) values"
            "(1011,3,0,0,30,'v3',2,'Kitchen one','mac-11','10.0.0.11',1,1,2),"
            "(1012,5,0,0,12,'v4',2,'Hall two','mac-12','10.0.0.12',2,1,2),"
            "(1020,7,0,0,44,'v9',2,'Bed one','mac-42','10.0.0.42',1,1,42)")));
        const QString columns = QStringLiteral(
            "select id,room_id,subnet_id,device_id,volume,version,music_type,arylic_name,arylic_mac,arylic_ip,"
            "zone_no,zone_subnet_id,zone_device_id from tbl_project_audio order by id");
        rs232 = hex("00 09 09 00 01");
        auto page = readPage("GeneralTemplate8", "Kez V2.05");
        PageFixture::pick(page->zoneCombo(), 1);
        QCOMPARE(page->roomCombo()->currentText(), QStringLiteral("Hall"));
        PageFixture::pick(page->roomCombo(), page->roomCombo()->findText(QStringLiteral("Bed")));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(page.get()));
        // The room given up is reported before the success. The loser is named by its zone and its
        // address, zone 1 of 1-42.
        QCOMPARE(messages(said), (QStringList{"Zone 1 of 1-42 gave up the room Bed.", "Success!"}));
        QCOMPARE(PageFixture::sqliteRows(columns),
                 QStringLiteral("1011|3|0|0|30|v3|2|Kitchen one|mac-11|10.0.0.11|1|1|2\n"
                                "1012|7|0|0|12|v4|2|Hall two|mac-12|10.0.0.12|2|1|2"));

        // Zone 1 picked into Bed too: zone 2 of the same amplifier gives it up.
        PageFixture::pick(page->zoneCombo(), 0);
        // The spy still holds the two messages of the first Save, which is why the comparison
        // below skips them with mid(2). This time the loser is a zone of the same amplifier, and
        // its row 1012 goes just as the other device's did.
        PageFixture::pick(page->roomCombo(), page->roomCombo()->findText(QStringLiteral("Bed")));
        button(page.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said).mid(2), (QStringList{"Zone 2 of 1-2 gave up the room Bed.", "Success!"}));
        QCOMPARE(PageFixture::sqliteRows(columns),
                 QStringLiteral("1011|7|0|0|30|v3|2|Kitchen one|mac-11|10.0.0.11|1|1|2"));
    }

    // Zone rows as the app editor leaves them, zone 2's room since deleted
    // from the project: that zone shows "N/A", picked or read, never the
    // room of the zone shown before, and a Save leaves both rows whole.
    void amplifierZoneOfRoomGone()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_audio")));
        // Row 4402 gives zone 2 the room 9, which is in none of the projects set up here. The row
        // is valid, but there is no room to show for it.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_audio(id,room_id,subnet_id,device_id,volume,version,music_type,zone_no,"
            "zone_subnet_id,zone_device_id) values(4401,3,0,0,30,'v3',2,1,1,2),(4402,9,0,0,12,'v3',2,2,1,2)")));
        // All columns are selected, so the comparison with the text taken before the read notices
        // a change to any field of either row.
        const QString audio = QStringLiteral("select * from tbl_project_audio order by id");
        const QString before = PageFixture::sqliteRows(audio);
        rs232 = hex("00 09 09 00 01");
        auto page = readPage("GeneralTemplate8", "Kez V2.05");
        QCOMPARE(page->roomCombo()->currentText(), QStringLiteral("Kitchen"));
        PageFixture::pick(page->zoneCombo(), 1);
        QCOMPARE(page->roomCombo()->currentText(), QStringLiteral("N/A"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), "RS232 Parameter")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // "N/A" shows here because the room is missing and not because the user picked it. In
        // amplifierZoneRoom() a picked "N/A" deletes the row, while here the Save must leave it in
        // place.
        QCOMPARE(PageFixture::sqliteRows(audio), before);

        // Read again on zone 2 while Kitchen shows.
        PageFixture::pick(page->zoneCombo(), 0);
        QCOMPARE(page->roomCombo()->currentText(), QStringLiteral("Kitchen"));
        {
            // Moves the combo to zone 2 without the page hearing of it, as its signals are blocked
            // and the base class function is called directly. The page then has zone 2 selected
            // with Kitchen still on show, and it is up to the refresh to replace the stale room.
            const QSignalBlocker quiet(page->zoneCombo());
            page->zoneCombo()->QComboBox::setCurrentIndex(1);
        }
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->roomCombo()->currentText(), QStringLiteral("N/A"));
        QCOMPARE(PageFixture::sqliteRows(audio), before);
    }

    // The COM-port gateway by firmware: which reads job 1 sends, in order,
    // and which groups show, just below and at each threshold.
    void gatewayGates_data()
    {
        // An empty "shown" or "hidden" list means that no group is checked for that version. The
        // request sequence is compared in every row.
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // The three reads found in each version's sequence. From 1.23 the lock read 201C/14 is
        // placed after the first of them, so those rows write out the beginning in full.
        const QStringList head{"EFFD", "000E", "F003"};
        const QStringList oldNetwork{"201C/0E", "201C/04", "201C/06", "201C/08", "201C/0A", "201C/0C"};
        // From 1.93 three 2024 reads take the place of 201C/0E, 04 and 06, while the LAN reads 08,
        // 0A and 0C stay as they were. The "DNS Server Information" group appears at the same
        // version.
        const QStringList newNetwork{"2024/08", "2024/BC", "2024/BC", "201C/08", "201C/0A", "201C/0C"};
        const QStringList serial{"201C/00", "201A/64", "201C/02"};
        const QString ports232 = QStringLiteral("RS232 Parameter");
        const QString ports485 = QStringLiteral("RS485 Parameter");
        const QString network = QStringLiteral("Network Interface");
        QTest::newRow("1.02") << QByteArray("Kez V1.02") << head << QStringList()
                              << QStringList{ports232, ports485, network};
        QTest::newRow("1.03") << QByteArray("Kez V1.03") << head + oldNetwork << QStringList{network}
                              << QStringList{ports232, ports485};
        QTest::newRow("1.13") << QByteArray("Kez V1.13") << head + oldNetwork << QStringList{network}
                              << QStringList{ports232, ports485};
        // 1.14 brings the serial ports. Their three reads come before the network column's and not
        // after, so the new reads are inserted in the middle of the sequence that 1.13 had.
        QTest::newRow("1.14") << QByteArray("Kez V1.14") << head + serial + oldNetwork
                              << QStringList{ports232, ports485, network} << QStringList();
        QTest::newRow("1.22") << QByteArray("Kez V1.22") << head + serial + oldNetwork << QStringList()
                              << QStringList();
        QTest::newRow("1.23") << QByteArray("Kez V1.23")
                              << QStringList{"EFFD", "201C/14", "000E", "F003"} + serial + oldNetwork << QStringList()
                              << QStringList();
        QTest::newRow("1.47") << QByteArray("Kez V1.47")
                              << QStringList{"EFFD", "201C/14", "000E", "F003"} + serial + oldNetwork << QStringList()
                              << QStringList();
        // 1.48 adds the console read 2024/81 between the serial and the network reads.
        QTest::newRow("1.48") << QByteArray("Kez V1.48")
                              << QStringList{"EFFD", "201C/14", "000E", "F003"} + serial + QStringList{"2024/81"}
                                     + oldNetwork
                              << QStringList() << QStringList();
        QTest::newRow("1.92") << QByteArray("Kez V1.92")
                              << QStringList{"EFFD", "201C/14", "000E", "F003"} + serial + QStringList{"2024/81"}
                                     + oldNetwork
                              << QStringList() << QStringList{"DNS Server Information"};
        QTest::newRow("1.93") << QByteArray("Kez V1.93")
                              << QStringList{"EFFD", "201C/14", "000E", "F003"} + serial + QStringList{"2024/81"}
                                     + newNetwork
                              << QStringList{"DNS Server Information"} << QStringList();
        QTest::newRow("2.04") << QByteArray("Kez V2.04")
                              << QStringList{"EFFD", "201C/14", "000E", "F003"} + serial + QStringList{"2024/81"}
                                     + newNetwork
                              << QStringList() << QStringList();
        // 2.05 adds the read of the Paradox commands, 2024/C8, as the last request. 2.04 in the
        // row above must end without it.
        QTest::newRow("2.05") << QByteArray("Kez V2.05")
                              << QStringList{"EFFD", "201C/14", "000E", "F003"} + serial + QStringList{"2024/81"}
                                     + newNetwork + QStringList{"2024/C8"}
                              << QStringList() << QStringList();
    }

    void gatewayGates()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        // Mode 0 keeps reads that depend on the mode out of the sequence. With the Paradox mode,
        // for instance, the page also asks for 2024/C6, as gatewayParadoxAndConsole() shows.
        rs232 = hex("00 00 05 00 01");
        // The RS485 record with its waiting time and brand: from 1.33 a
        // record without the brand is a failed read.
        rs485 = hex("02 00 05 00 01 00 02 00");
        auto page = readGateway(firmware);
        QCOMPARE(steps(device), asked);
        for (const QString &title : shown)
            QVERIFY2(PageFixture::group(page.get(), title)->isVisible(), qPrintable(title));
        for (const QString &title : hidden)
            QVERIFY2(!PageFixture::group(page.get(), title)->isVisible(), qPrintable(title));
        // The byte comparison orders versions correctly because they all have the same form, one
        // digit, a point and two digits: "Kez V1.22" sorts below "Kez V1.23" and "Kez V2.04" above
        // it.
        const bool lock = firmware >= QByteArray("Kez V1.23");
        QCOMPARE(page->lock()->box()->isVisible(), lock);
    }

    // A read of the network column or of the RS232 port's network ID that
    // fails after a good one: the block it fills shows nothing and takes no
    // input, its help icon included, and its Save sends nothing.
    void failedReadAgainHoldsItsBlock_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("sub");   // -1: the operation goes unanswered
        QTest::addColumn<QString>("group");
        QTest::newRow("7 LAN record failing its check value") << "GeneralTemplate7" << QByteArray("Kez V2.05") << 0x201C << 0x08
                                                              << "LAN Interface";
        // 1.50 is used for the server rows because the sub-commands 04 and 06 belong to the older
        // network reads, which 1.93 replaces. At 2.05 they would not be requested and nothing
        // could fail.
        QTest::newRow("7 server address cut") << "GeneralTemplate7" << QByteArray("Kez V1.50") << 0x201C << 0x04
                                              << "Server Information";
        QTest::newRow("7 server password cut") << "GeneralTemplate7" << QByteArray("Kez V1.50") << 0x201C << 0x06
                                               << "Server Information";
        QTest::newRow("8 network ID unanswered") << "GeneralTemplate8" << QByteArray("Kez V2.05") << 0x201A << -1
                                                 << "RS232 Parameter";
    }

    void failedReadAgainHoldsItsBlock()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, firmware);
        QFETCH(int, operation);
        QFETCH(int, sub);
        QFETCH(QString, group);
        // UPB, so that the network ID is on show for the row that lets its read fail.
        rs232 = hex("00 01 04 00 01");
        device->setReply(0xEFFD, firmware);
        answerGateway();
        // The server enabled, so its editors take input once read; the
        // record spoiled comes cut short.
        int spoiled = -1;
        // Installed after answerGateway() so that this responder is the one that answers 201C. It
        // holds spoiled by reference: while that is -1 no sub-command matches and each record
        // comes whole, and setting it later ruins one record of the next read.
        device->setResponder(0x201C, [this, &spoiled](const QByteArray &request) {
            const int asked = uchar(request.at(25));
            // The LAN record whole, its check value wrong.
            if (asked == spoiled && asked == 0x08)
                return QByteArray(1, char(asked)) + QByteArray(12, '\x01') + hex("0000");
            if (asked == spoiled)
                return QByteArray(1, char(asked)) + hex("0102");
            // The answer 01 to 201C/0E enables the server. With the usual zero bytes its editors
            // could be disabled even after a good read, and the check before the failure would
            // have nothing to find.
            if (asked == 0x0E)
                return hex("0e01");
            return asked == 0 ? rs232 : asked == 2 ? rs485 : asked == 0x15 ? hex("15f8") : QByteArray(1, char(asked)) + QByteArray(20, '\0');
        });
        auto read = makePage(page);
        read->setDeviceContext(1, 2, typeOf(page), QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        read->show();
        read->refresh();
        QVERIFY(waitIdle(read.get()));
        QGroupBox *box = PageFixture::group(read.get(), group);
        QVERIFY(box);
        // Lists what would take input: help icons, combos, edits, and check or radio buttons. Push
        // buttons are left out because a Save may stay enabled. Whether it sends anything is
        // tested separately at the end.
        const auto live = [box] {
            QStringList out;
            for (QWidget *widget : box->findChildren<QWidget *>()) {
                auto *label = qobject_cast<QLabel *>(widget);
                const bool help = label && label->pixmap() && !label->pixmap()->isNull();
                if ((help || qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget)
                     || qobject_cast<QAbstractButton *>(widget))
                    && !qobject_cast<QPushButton *>(widget) && widget->isVisibleTo(box) && widget->isEnabled())
                    out << widget->metaObject()->className();
            }
            return out;
        };
        QCoreApplication::processEvents();
        // After the good first read the block must have something live in it, or finding nothing
        // after the failed read would mean little.
        QVERIFY(!live().isEmpty());
        // Two ways to fail: with sub -1 the whole operation goes unanswered and the read times
        // out, otherwise a reply does arrive but is cut short or has a wrong check value.
        if (sub < 0) {
            device->setBehaviour(operation, SimDevice::Behaviour::Silent);
        } else {
            spoiled = sub;
        }
        read->refresh();
        QVERIFY(waitIdle(read.get()));
        QCoreApplication::processEvents();
        QCOMPARE(live(), QStringList());
        // The values of the good read must be gone too. An old address left in a disabled edit
        // could be taken for what the device holds now.
        for (QLineEdit *edit : box->findChildren<QLineEdit *>())
            QCOMPARE(edit->text(), QString());
        device->clearRequests();
        // Presses each Save that can be pressed. The rule is met whether the button is disabled or
        // the page refuses the click, as long as no request reaches the device.
        for (QPushButton *save : box->findChildren<QPushButton *>()) {
            if (save->isVisibleTo(box) && save->isEnabled())
                save->click();
        }
        QVERIFY(waitIdle(read.get()));
        QCOMPARE(sent(device), QStringList());
    }

    // The RS485 reply by firmware: from 1.29 it brings the waiting time,
    // from 1.33 the brand too. One that stops before them is a failed read
    // and its Save sends nothing (not "Please input waiting time!").
    void gatewayCutRs485Reply_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("said");   // by the read, then by the Save
        const QStringList good{"Success!"};
        // The first message comes from the refresh and the second from the click on Save. In a
        // good row the refresh says nothing, so "Success!" from the Save is the only message.
        const QStringList cut{"Failed To Get RS485 Parameter!",
                              "Data have not been read yet,it can not be modified,Please read again!"};
        QTest::newRow("1.28 without the waiting time") << QByteArray("Kez V1.28") << hex("02 05 09 02 03") << good;
        // The same five-byte reply that is complete for 1.28. The firmware alone decides whether
        // the missing waiting time makes it a failed read, and 1.32 with 01 2c and 1.33 without
        // the brand test the next step in the same way.
        QTest::newRow("1.29 without the waiting time") << QByteArray("Kez V1.29") << hex("02 05 09 02 03") << cut;
        QTest::newRow("1.32 without the waiting time") << QByteArray("Kez V1.32") << hex("02 05 09 02 03") << cut;
        QTest::newRow("1.32 with it") << QByteArray("Kez V1.32") << hex("02 05 09 02 03 01 2c") << good;
        QTest::newRow("1.33 without the brand") << QByteArray("Kez V1.33") << hex("02 05 09 02 03 01 2c") << cut;
    }

    void gatewayCutRs485Reply()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, said);
        rs232 = hex("00 00 05 00 01");
        rs485 = reply;
        auto page = readGateway(firmware);
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        // readGateway() has already read the page once, before a spy could be connected. This
        // second read repeats it so that its message is caught.
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        device->clearRequests();
        button(page.get(), "RS485 Parameter")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spy), said);
        // Ties the request to the message: the RS485 record 201C/03 must go out exactly in the
        // rows that end in "Success!", so a refused Save that still sent something would fail.
        QCOMPARE(steps(device).contains(QStringLiteral("201C/03")), said == QStringList{"Success!"});
    }

    // Lists by firmware keep their code order when the page moves between
    // devices; the RS485 record is 5, 7 or 8 bytes by firmware.
    void gatewayListsAndRecord()
    {
        rs232 = hex("00 00 05 00 01");
        rs485 = hex("02 05 05 00 01 01 2c 01");
        auto page = readGateway("Kez V2.24");
        // The newest list serves as the reference. At 1.70 it must shrink to its first eight
        // brands, and back at 2.24 it must be the same list again, with nothing doubled or out of
        // order.
        const QStringList full = items(page->brandCombo());
        QCOMPARE(full.size(), 22);
        QCOMPARE(full.last(), QStringLiteral("Sanys"));
        QCOMPARE(page->rs232Mode()->count(), 7);
        device->setReply(0xEFFD, QByteArray("Kez V1.70"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(items(page->brandCombo()), full.mid(0, 8));
        QCOMPARE(items(page->rs485Mode()), (QStringList{"Invalid", "Convert", "Modbus-Slave", "Modbus-Master",
                                                        "Jablotron", "Dynalite"}));
        device->setReply(0xEFFD, QByteArray("Kez V2.24"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(items(page->brandCombo()), full);
        // The record's length by firmware: brand, waiting time, neither.
        const QList<QPair<QByteArray, QString>> lengths{{"Kez V1.33", "201C:03050500010" "12c01"},
                                                        {"Kez V1.32", "201C:03050500010" "12c"},
                                                        {"Kez V1.28", "201C:0300050001"}};
        for (const auto &length : lengths) {
            device->setReply(0xEFFD, length.first);
            // For 1.28 the reply changes to the short form with mode 0, and the expected record
            // carries that 00 as its mode. The change must come before the refresh that reads it.
            if (length.first == "Kez V1.28")
                rs485 = hex("02 00 05 00 01");
            page->refresh();
            QVERIFY(waitIdle(page.get()));
            device->clearRequests();
            button(page.get(), "RS485 Parameter")->click();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(sent(device).first(), length.second);
        }
    }

    // The lock is asked before the remark; "Yes" locks the device.
    void gatewayLock()
    {
        device->setResponder(0x201C, [](const QByteArray &request) {
            return uchar(request.at(25)) == 0x15 ? hex("15f8") : QByteArray(1, request.at(25)) + QByteArray(20, '\0');
        });
        // 1.23 is the first version with the lock, so its read 201C/14 has to come second, ahead
        // of 000E.
        auto page = readGateway("Kez V1.23");
        QCOMPARE(steps(device).mid(0, 3), (QStringList{"EFFD", "201C/14", "000E"}));
        // Clicking the lock asks for confirmation, and the Ok that init() installs is not the
        // "Yes" this test is about. The responder is set before the click because the question is
        // asked while the click is handled.
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
        device->clearRequests();
        page->lock()->box()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), QStringList{"201C:1501"});
        // Once the device has taken 15 01, the box is disabled, so the lock cannot be clicked
        // again from this page.
        QVERIFY(!page->lock()->box()->isEnabled());
    }

    // The Paradox panel: its 28 commands read and saved whole (40 bytes on
    // the bus), its link shown after the read; the console's six-character
    // password, or four and two zero bytes.
    void gatewayParadoxAndConsole_data()
    {
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<QString>("status");
        QTest::newRow("link up") << hex("c6f800") << "Link Successfully!";
        QTest::newRow("link down") << hex("c6f801") << "Link Fail!";
    }

    void gatewayParadoxAndConsole()
    {
        QFETCH(QByteArray, link);
        QFETCH(QString, status);
        linkReply = link;
        // Code 10 is Paradox on the gateway, while GeneralTemplate59 shows the same code as C-Bus.
        // A code has a meaning only together with its page.
        rs232 = hex("00 0a 05 00 01");
        rs485 = hex("02 07 05 00 01 00 02 03");
        auto page = readGateway("Kez V2.05");
        QCOMPARE(page->rs232Mode()->currentText(), QStringLiteral("Paradox"));
        QVERIFY(steps(device).contains(QStringLiteral("2024/C6")));
        QVERIFY(PageFixture::group(page.get(), "Paradox Univer Swtich Command")->isVisible());
        QVERIFY(page->consoleGroup()->isVisible());
        // A Paradox panel has its console without the lighting.
        QVERIFY(!PageFixture::group(page.get(), "Lighting")->isVisible());
        // The status line is found by its text, as any label that shows the expected words. If
        // none does, line stays null and the check below fails.
        QLabel *line = nullptr;
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (label->text() == status)
                line = label;
        }
        QVERIFY(line);
        const QList<QLineEdit *> cells = PageFixture::edits(page.get(), "Paradox Univer Swtich Command");
        QCOMPARE(cells.size(), 28);
        QCOMPARE(cells.at(27)->text(), QStringLiteral("28"));
        device->clearRequests();
        button(page.get(), "Paradox Univer Swtich Command")->click();
        QVERIFY(waitIdle(page.get()));
        const QByteArray request = device->requests().first();
        // The length byte covers the payload and 11 more: sub-command C9 plus 28 commands is 29,
        // and 29 + 11 = 40.
        QCOMPARE(int(uchar(request.at(16))), 40);
        // The table was not edited, so the Save must return the 28 bytes exactly as they were
        // read. The slice of 29 takes the sub-command and the table and stops there.
        QCOMPARE(request.mid(25, 29).toHex(), (QByteArray(1, char(0xC9)) + paradoxTable).toHex());
        // The password always fills six bytes here, so "1234" is followed by two zeros. The
        // converter page in consolePassword_data() sends just the four. The last request is the
        // one compared, since the console record goes out before it.
        for (const auto &typed : {qMakePair(QStringLiteral("1234"), QString("2024:83313233340000")),
                                  qMakePair(QStringLiteral("123456"), QString("2024:83313233343536"))}) {
            PageFixture::typeInto(page->consolePassword(), typed.first);
            device->clearRequests();
            button(page.get(), "Console Setting")->click();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(sent(device).last(), typed.second);
            // Both passwords give the same length: 83 and six bytes are 7, and 7 + 11 = 18.
            QCOMPARE(int(uchar(device->requests().last().at(16))), 18);
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file, and its generated code has to see
// that definition.
QTEST_MAIN(TestSerialGatewayPages)
#include "tst_serialgatewaypages.moc"
