// The device-status pages against a simulated gateway that answers the
// gateway frame in one piece or in fragments: the query's bytes, how the
// reply is put together and read, its tables, and the subnet-ID limits.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "crc16.h"
#include "devicestatuspage.h"
#include "devicestatusrecords.h"
#include "globals.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using BusRequests::hex;
using DeviceStatus::Section;

// Drives the status pages over a loopback bus on which a SimDevice plays gateway 1/2. init() opens
// the bus and loads the replies of a gateway that answers well; a test then swaps a reply or the
// shared answer list, opens a page, waits until it is idle, and compares the messages said, the
// bytes the device received and the widgets. Requests with an operation code and the raw cc cc
// query have separate responders. A message spy has to exist before the read it watches, because
// the messages come while the test waits.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
const QByteArray mac = hex("01 02 03 04 05 06 07 08");

// A reply frame of the gateway 1/2 with the given status and sections.
QByteArray replyFrame(int status, const QByteArray &sections, bool modbus = false)
{
    // Nine bytes and the 8-byte MAC put the status at offset 17, the Modbus flag at 18, the time
    // at 19 to 22 and the sections from 23. Bytes 2 and 3 stay zero until the size is known.
    QByteArray frame = hex("cc cc 00 00 00 b7 00 01 02") + mac;
    frame.append(char(status)).append(char(modbus ? 1 : 0));
    frame += hex("65 92 00 80");   // 2024-01-01 00:00:00 UTC
    frame += sections;
    // The length counts the whole frame, the leading cc cc and the two CRC bytes included. With
    // sampleSections it is 23 + 28 + 2 = 53, so bytes 2 and 3 become 00 35.
    const int total = frame.size() + 2;
    frame[2] = char(total >> 8);
    frame[3] = char(total & 0xFF);
    // The CRC runs over the length bytes too, so it has to be taken after they are filled in; it
    // goes out high byte first.
    const quint16 crc = crc16(reinterpret_cast<const uchar *>(frame.constData()), quint16(frame.size()));
    frame.append(char(crc >> 8)).append(char(crc & 0xFF));
    return frame;
}

// Two lights, an AC unit (mode/fan 0x12), no floor heat, a zone (alert 1).
const QByteArray sampleSections = hex("02 01 01 05 02 32 01 01 03 01 64"
                                      "01 01 01 07 00 01 12 00 18 1a"
                                      "00"
                                      "01 00 01 09 02 01");

// The using declarations make the base's Limit type and its two limit groups reachable from the
// tests, which read and click their widgets directly.
struct Probe : DeviceStatusTemplate0
{
    using DeviceStatusTemplate0::Limit;
    using DeviceStatusTemplate0::netLimit;
    using DeviceStatusTemplate0::recordLimit;
};

// Runs one whole read of the page. The result is that of waitIdle, so a test checks it before
// looking at messages or tables; a spy made before this call also catches what the read says.
bool open(MyDialog &page, int type)
{
    page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Gateway"), QStringLiteral("X"), QString());
    page.show();
    page.refresh();
    return waitIdle(&page);
}

// Keeps the datagrams that start with cc cc, in the order the device lists them, and so leaves out
// the requests with an operation code. An empty list means that no status query went out.
QList<QByteArray> rawSent(const SimDevice *device)
{
    QList<QByteArray> out;
    for (const QByteArray &datagram : device->requests()) {
        if (datagram.startsWith(hex("cc cc")))
            out << datagram;
    }
    return out;
}

} // namespace

// QTest carries column values in a QVariant, so the "parts" column of badReplies needs this list
// type declared as a meta-type. The macro specialises a Qt template and must stand outside any
// class or function.
Q_DECLARE_METATYPE(QList<SimDevice::RawPart>)

class TestDeviceStatusPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // The datagrams sent back for a raw query: the bytes, and whether they come from another port.
    // The responder set in init() reads this member when a query arrives, so a test only has to
    // assign it before opening the page.
    QList<SimDevice::RawPart> answer;

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        // The bus comes first, as the device is then made on its port. Each test gets a new
        // device, so replies changed by one test do not reach the next.
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x80AF, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        device->setReply(0xF003, mac);
        // "1234" and its CRC.
        device->setReply(0x201C, hex("06 31 32 33 34") + QByteArray::fromHex("d789"));
        // The first content byte picks the function under this one operation: 98 reads the limits,
        // anything else is acknowledged with that byte and f8. The limits are two blocks of 17
        // bytes, a mode and 16 slots with ff for an empty one: first the device record limit (mode
        // 2; 3, empty, 4), then the net limit (mode 0, all empty).
        device->setResponder(0x2024, [](const QByteArray &request) {
            const QByteArray content = BusRequests::contentOf(request);
            if (content.startsWith(char(0x98)))
                return hex("98 f8 02 03 ff 04") + QByteArray(13, char(0xFF)) + hex("00") + QByteArray(16, char(0xFF));
            return content.left(1) + char(0xF8);
        });
        answer = {{replyFrame(0, sampleSections), false}};
        device->setRawResponder([this](const QByteArray &) { return answer; });
    }

    void cleanup()
    {
        // The device goes before the test object does, and with it responders that refer to this
        // object or to a finished test's locals.
        delete device;
        busSocket.closeSockets();
    }

    void queryBytes()
    {
        // Device 100 shows as 64, and the length 00 17 is 23: 17 bytes up to the end of the MAC, 4
        // of password and 2 of CRC. This is the one place where the query's CRC is compared with a
        // literal.
        QCOMPARE(DeviceStatus::query(1, 100, mac, QByteArray("1234")),
                 hex("CC CC 00 17 00 B6 00 01 64 01 02 03 04 05 06 07 08 31 32 33 34 E5 A6"));
        QVERIFY(DeviceStatus::passwordChecks(hex("31 32 33 34 d7 89")));
        // One changed digit in the low byte of the check sum, 8a for 89, is enough for a refusal.
        QVERIFY(!DeviceStatus::passwordChecks(hex("31 32 33 34 d7 8a")));
    }

    // One datagram, or three with a stray one from another port between
    // them, make the same tables.
    void replyInPieces_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::newRow("whole") << 1;
        QTest::newRow("three") << 3;
    }

    void replyInPieces()
    {
        QFETCH(int, pieces);
        const QByteArray frame = replyFrame(0, sampleSections);
        if (pieces == 3) {
            // The 53 bytes are cut into 20, 10 and 23. The first cut falls inside the time field,
            // so no piece but the first holds the length and none can be read alone. The stray
            // datagram comes after the first piece, when the page is already collecting, and must
            // not be counted in.
            answer = {{frame.left(20), false}, {QByteArray("stray"), true}, {frame.mid(20, 10), false},
                      {frame.mid(30), false}};
        }
        Probe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 0x80AF));
        QVERIFY(messages(spy).isEmpty());
        // The last two bytes are taken from the query itself, so this compares everything except
        // the CRC; queryBytes covers that.
        QCOMPARE(rawSent(device).value(0), hex("CC CC 00 17 00 B6 00 01 02 01 02 03 04 05 06 07 08 31 32 33 34")
                                               + rawSent(device).value(0).right(2));
        // The frame holds device 5 before device 3, and the table shows them in order. The last
        // byte of a record is the level: 64 is 100% and 32 is 50%.
        QCOMPARE(PageFixture::rows(page.table(DeviceStatus::Lights)),
                 (QList<QStringList>{{"", "1", "3", "1", "100%"}, {"", "1", "5", "2", "50%"}}));
        // The record is 01 01 07 00 01 12 00 18 1a. The fourth byte counts from zero, so 00 shows
        // as 1; 12 splits into mode 1 (Heat) and fan 2 (Medium); 18 and 1a are 24 and 26.
        QCOMPARE(PageFixture::rows(page.table(DeviceStatus::AirConditioners)),
                 (QList<QStringList>{{"", "1", "7", "1", "On", "Heat", "Medium", "24", "26"}}));
        QCOMPARE(PageFixture::rows(page.table(DeviceStatus::Zones)),
                 (QList<QStringList>{{"", "1", "9", "2", "Detected"}}));
        QCOMPARE(page.countText(DeviceStatus::Lights), QStringLiteral("Light Number:2"));
        // An empty section is still one count byte in the frame. Were it not stepped over, the
        // zone after it would be read from the wrong place.
        QCOMPARE(page.countText(DeviceStatus::FloorHeats), QStringLiteral("FH Number:0"));
        QCOMPARE(page.recordTimeText(), QStringLiteral("Record Time:2024-01-01 00:00:00"));
    }

    // A reply that cannot be put together is no reply; a count past the frame a failed read.
    void badReplies_data()
    {
        QTest::addColumn<QList<SimDevice::RawPart>>("parts");
        QTest::addColumn<QString>("message");
        const QByteArray frame = replyFrame(0, sampleSections);
        // A first piece whose length field says 20 01, which is 8193, one more than the 8192 bytes
        // the row is named for.
        QByteArray beyond = frame.left(20);
        beyond[2] = char(0x20);
        beyond[3] = char(0x01);
        // A length of 20 is one less than the shortest whole reply, the 21 bytes of a header with
        // its CRC, although exactly 20 bytes do arrive.
        QByteArray tiny = frame.left(20);
        tiny[2] = 0;
        tiny[3] = 20;
        // The first piece announces 53 bytes and the second brings the total to 55. The surplus
        // makes the reply unusable; it is not cut off and read.
        QTest::newRow("overrun") << QList<SimDevice::RawPart>{{frame.left(20), false}, {frame.mid(20) + "xx", false}}
                                 << "Get Device Status (Time Out)!";
        QTest::newRow("beyond 8192") << QList<SimDevice::RawPart>{{beyond, false}, {frame.mid(20), false}}
                                     << "Get Device Status (Time Out)!";
        QTest::newRow("below the header") << QList<SimDevice::RawPart>{{tiny, false}} << "Get Device Status (Time Out)!";
        // Length and CRC are right here, so the frame is accepted and the fault shows only in
        // reading it: 5 lights need 25 bytes and 5 are there.
        QTest::newRow("count past the frame") << QList<SimDevice::RawPart>{{replyFrame(0, hex("05 01 01 01 01 01")), false}}
                                              << "Failed To Get Device Status!";
        QTest::newRow("password error") << QList<SimDevice::RawPart>{{replyFrame(3, QByteArray()), false}}
                                        << "Password Error!";
    }

    void badReplies()
    {
        QFETCH(QList<SimDevice::RawPart>, parts);
        QFETCH(QString, message);
        answer = parts;
        Probe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 0x80AF));
        QCOMPARE(messages(spy), QStringList{message});
        // An empty table matters as much as the message, since records read before the failure
        // must not stay on show.
        QCOMPARE(page.table(DeviceStatus::Lights)->rowCount(), 0);
    }

    // A reply of the header alone (its status, the Modbus flag, the check
    // value): 1 to 4 say why and stop the read; 5 and above show nothing
    // and the read goes on to the limits; 0 promises sections it lacks.
    void headerOnlyReplies_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<bool>("limitsRead");
        // The length 00 15 is 21: these 17 bytes, then status, flag and CRC from each row's tail.
        // There is no time field, unlike in replyFrame, so the CRCs are written out by hand.
        const QByteArray header = hex("cc cc 00 15 00 b7 00 01 02 01 02 03 04 05 06 07 08");
        const auto frame = [&header](const char *tail) { return header + hex(tail); };
        QTest::newRow("0") << frame("00 00 94 37") << QStringList{"Failed To Get Device Status!"} << false;
        QTest::newRow("1") << frame("01 00 a7 06") << QStringList{"MAC Error!"} << false;
        QTest::newRow("2") << frame("02 00 f2 55") << QStringList{"Device Offline!"} << false;
        QTest::newRow("3") << frame("03 00 c1 64") << QStringList{"Password Error!"} << false;
        QTest::newRow("4") << frame("04 00 58 f3") << QStringList{"Firmware Version Too Low!"} << false;
        QTest::newRow("5") << frame("05 00 6b c2") << QStringList() << true;
        QTest::newRow("7") << frame("07 00 0d a0") << QStringList() << true;
        // The status ff has to fall in with 5 and 7, which it would not if the byte were taken as
        // signed, giving -1.
        QTest::newRow("255") << frame("ff 00 97 c8") << QStringList() << true;
    }

    void headerOnlyReplies()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QStringList, said);
        QFETCH(bool, limitsRead);
        answer = {{frame, false}};
        Probe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 0x80AF));
        QCOMPARE(messages(spy), said);
        for (const Section section : {DeviceStatus::Lights, DeviceStatus::AirConditioners, DeviceStatus::FloorHeats,
                                      DeviceStatus::Zones})
            QCOMPARE(page.table(section)->rowCount(), 0);
        // The page asks for the limits with content 98, so a request of that kind shows whether
        // the read went on after the status.
        QCOMPARE(BusRequests::sent(device, 0x2024, hex("98")).isEmpty(), !limitsRead);
        // The gateway set up in init() reports mode 2 for the device record limit. The list radio
        // is thus ticked exactly when the limits were read.
        QCOMPARE(page.recordLimit.mode[2]->isChecked(), limitsRead);
    }

    // A password whose check fails goes out as zeros.
    void passwordCheck()
    {
        device->setReply(0x201C, hex("06 31 32 33 34 00 00"));
        Probe page;
        QVERIFY(open(page, 0x80AF));
        // The password sits at offset 17 of the query, behind 9 header bytes and the 8 of the MAC.
        // The query still goes out, and with zeros, not with the 1234 that failed its check.
        QCOMPARE(rawSent(device).value(0).mid(17, 4), hex("00 00 00 00"));
    }

    // A password reply short of its four bytes and their check sum is a
    // failed read: said, and no status asked with a password never read.
    void aShortPasswordIsAFailedRead_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // A full reply is 7 bytes: 06, four of password and two of check sum. These rows give 6
        // and 5.
        QTest::newRow("check sum one byte short") << hex("06 31 32 33 34 d7");
        QTest::newRow("password alone") << hex("06 31 32 33 34");
    }

    void aShortPasswordIsAFailedRead()
    {
        QFETCH(QByteArray, reply);
        device->setReply(0x201C, reply);
        Probe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 0x80AF));
        QCOMPARE(messages(spy), QStringList{"Failed To Get Password!"});
        QCOMPARE(rawSent(device), QList<QByteArray>());
        QCOMPARE(page.table(DeviceStatus::Lights)->rowCount(), 0);
    }

    // The limits: shown from the read, saved from the widgets, a reversed range refused.
    void subnetLimits()
    {
        Probe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 0x80AF));
        QTableWidget *list = page.recordLimit.list;
        QVERIFY(page.recordLimit.mode[2]->isChecked());
        // Column 1 holds the first slot. The ff between 3 and 4 shows as an empty cell, and 4
        // keeps its own place instead of moving up.
        QCOMPARE(list->item(0, 1)->text(), QStringLiteral("3"));
        QCOMPARE(list->item(0, 2)->text(), QString());
        QCOMPARE(list->item(0, 3)->text(), QStringLiteral("4"));
        QVERIFY(page.netLimit.mode[0]->isChecked());

        page.recordLimit.mode[1]->click();
        page.recordLimit.from->setText(QStringLiteral("10"));
        page.recordLimit.to->setText(QStringLiteral("5"));
        // Requests from opening the page also used 0x2024, so they are dropped first; the empty
        // list below then proves that the refused Save sent nothing.
        device->clearRequests();
        spy.clear();
        page.pushButtonSubnetIdLimit_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy), QStringList{"Invalid Subnet ID Range!"});
        QVERIFY(BusRequests::sent(device, 0x2024).isEmpty());

        page.recordLimit.from->setText(QStringLiteral("1"));
        page.recordLimit.to->setText(QStringLiteral("20"));
        // Edits to the list still count while the range is chosen. The third slot goes out as 09,
        // whereas the first two bytes are From and To (01 and 14, for 1 and 20), so emptying the
        // first cell leaves no trace.
        list->item(0, 3)->setText(QStringLiteral("9"));
        list->item(0, 1)->setText(QString());
        page.pushButtonSubnetIdLimit_clicked();
        QVERIFY(waitIdle(&page));
        // One write carries both limits, so the net limit goes along as it was read.
        QCOMPARE(BusRequests::sent(device, 0x2024),
                 QList<QByteArray>{hex("99 01 01 14 09") + QByteArray(13, char(0xFF)) + hex("00")
                                   + QByteArray(16, char(0xFF))});
    }

    // A mode the radios cannot name (5) is said as read, no radio ticked. Once a Save sent
    // "Subnet ID Range", "No Limit" saved in the same window goes as 0, as
    // from a fresh window over what the gateway then holds; an untouched
    // Save after sends that again. Each limit on its own, the other left.
    void limitModeAfterASave_data()
    {
        QTest::addColumn<bool>("net");
        QTest::newRow("device record limit") << false;
        QTest::newRow("net limit") << true;
    }

    void limitModeAfterASave()
    {
        QFETCH(bool, net);
        // The gateway keeps what a Save sends; it starts with mode 5 and the
        // data 1, 5, then empty slots, in the limit tried; the other "No Limit".
        const QByteArray odd = hex("05 01 05") + QByteArray(14, char(0xFF));
        const QByteArray none = hex("00") + QByteArray(16, char(0xFF));
        // The device record limit comes first in the 34 bytes and the net limit second, whichever
        // of the two is tried.
        QByteArray held = net ? none + odd : odd + none;
        // The responder writes to held through a reference, so held has to be declared before the
        // pages that may still ask for it.
        device->setResponder(0x2024, [&held](const QByteArray &request) {
            const QByteArray content = BusRequests::contentOf(request);
            if (content.startsWith(char(0x98)))
                return hex("98 f8") + held;
            if (content.startsWith(char(0x99)))
                held = content.mid(1);
            return content.left(1) + char(0xF8);
        });
        // The expected write for a mode in the limit tried. The data 1 and 5 stay in place even
        // with mode 0: choosing "No Limit" changes the mode byte and does not clear the slots.
        const auto withMode = [&](int mode) {
            const QByteArray tried = QByteArray(1, char(mode)) + hex("01 05") + QByteArray(14, char(0xFF));
            return hex("99") + (net ? none + tried : tried + none);
        };
        // The written return type keeps this a reference; plain deduction would try to return a
        // copy of the Limit.
        const auto limitOf = [net](Probe &page) -> Probe::Limit & {
            return net ? page.netLimit : page.recordLimit;
        };
        {
            Probe page;
            QSignalSpy spy(&page, &MyDialog::signalsMessage);
            QVERIFY(open(page, 0x80AF));
            for (ThreadRadioButton *radio : limitOf(page).mode)
                QVERIFY(!radio->isChecked());
            QCOMPARE(limitOf(page).said->text(), QStringLiteral("5"));
            limitOf(page).mode[1]->click();
            // The range fields are filled from the first two slots though mode 5 is not a range,
            // so a click on the range radio alone makes a Save of 1 to 5.
            QCOMPARE(limitOf(page).from->text(), QStringLiteral("1"));
            QCOMPARE(limitOf(page).to->text(), QStringLiteral("5"));
            page.pushButtonSubnetIdLimit_clicked();
            QVERIFY(waitIdle(&page));
            limitOf(page).mode[0]->click();
            page.pushButtonSubnetIdLimit_clicked();
            QVERIFY(waitIdle(&page));
            page.pushButtonSubnetIdLimit_clicked();
            QVERIFY(waitIdle(&page));
            QCOMPARE(messages(spy), (QStringList{"Success!", "Success!", "Success!"}));
            // The third Save follows no edit and must repeat mode 0. Going back to the 5 first
            // read, or to the 1 saved before, would show here.
            QCOMPARE(BusRequests::sent(device, 0x2024, hex("99")), (QList<QByteArray>{withMode(1), withMode(0),
                                                                                      withMode(0)}));
        }
        // A fresh window over the gateway as the first Save left it.
        device->clearRequests();
        // Dropping the leading 99 leaves the 34 bytes the gateway keeps, the state after a Save of
        // mode 1.
        held = withMode(1).mid(1);
        Probe fresh;
        QVERIFY(open(fresh, 0x80AF));
        limitOf(fresh).mode[0]->click();
        fresh.pushButtonSubnetIdLimit_clicked();
        QVERIFY(waitIdle(&fresh));
        QCOMPARE(BusRequests::sent(device, 0x2024, hex("99")), QList<QByteArray>{withMode(0)});
    }

    // A mode byte no radio names is said beside the radios, none ticked:
    // the untouched Save and one after a Tab pass send it back with the
    // data as read; "No Limit" clicked sends 0. Each limit on its own.
    void limitModeAsRead_data()
    {
        QTest::addColumn<bool>("net");
        QTest::addColumn<int>("mode");
        QTest::newRow("device record limit, 5") << false << 5;
        QTest::newRow("net limit, 7") << true << 7;
        // 255 is also the byte of an empty slot, but as a mode it has to be shown and sent back
        // like any other number.
        QTest::newRow("device record limit, 255") << false << 255;
    }

    void limitModeAsRead()
    {
        QFETCH(bool, net);
        QFETCH(int, mode);
        const QByteArray none = hex("00") + QByteArray(16, char(0xFF));
        const auto limitWith = [](int code) {
            // The ff between 5 and 9 is a gap that must come back in the same place when the
            // untouched limit is saved.
            return QByteArray(1, char(code)) + hex("01 05 ff 09") + QByteArray(12, char(0xFF));
        };
        const QByteArray odd = limitWith(mode);
        const QByteArray held = net ? none + odd : odd + none;
        // This gateway acknowledges a Save without keeping it, so the three writes below show what
        // the page itself holds.
        device->setResponder(0x2024, [held](const QByteArray &request) {
            const QByteArray content = BusRequests::contentOf(request);
            if (content.startsWith(char(0x98)))
                return hex("98 f8") + held;
            return content.left(1) + char(0xF8);
        });
        Probe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 0x80AF));
        Probe::Limit &limit = net ? page.netLimit : page.recordLimit;
        for (ThreadRadioButton *radio : limit.mode)
            QVERIFY(!radio->isChecked());
        QCOMPARE(limit.said->text(), QString::number(mode));
        QVERIFY(!limit.said->isHidden());
        page.pushButtonSubnetIdLimit_clicked();
        QVERIFY(waitIdle(&page));
        // Focus passing through the radio group must not tick a button; if it did, the next Save
        // would replace the odd mode with 0.
        limit.mode[0]->setFocus();
        QTest::keyClick(limit.mode[0], Qt::Key_Tab);
        QVERIFY(!limit.mode[0]->isChecked());
        page.pushButtonSubnetIdLimit_clicked();
        QVERIFY(waitIdle(&page));
        limit.mode[0]->click();
        // Once a radio is picked it names the mode, and the number read beside it no longer holds.
        QVERIFY(limit.said->isHidden());
        page.pushButtonSubnetIdLimit_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy), (QStringList{"Success!", "Success!", "Success!"}));
        const QByteArray asRead = hex("99") + held;
        // Only the mode byte differs from what was read: 01 05 ff 09 is sent again behind the 0.
        const QByteArray picked = hex("99") + (net ? none + limitWith(0) : limitWith(0) + none);
        QCOMPARE(BusRequests::sent(device, 0x2024, hex("99")), (QList<QByteArray>{asRead, asRead, picked}));
    }

    // The limits read again and failing, after a read that ticked "Subnet
    // ID List": no mode of either limit is ticked, and none of their radios,
    // ranges and lists takes input; the Save sends nothing.
    void limitsHeldOverAFailedRead_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // This is 33 bytes of limits where 34 are due. The missing one belongs to the net limit,
        // yet the device record limit, complete in the reply, is held back as well.
        QTest::newRow("a byte short") << hex("98 f8 02 03 ff 04") + QByteArray(13, char(0xFF)) + hex("00")
                                                + QByteArray(15, char(0xFF));
        QTest::newRow("refused") << hex("98 f5");
    }

    void limitsHeldOverAFailedRead()
    {
        QFETCH(QByteArray, reply);
        Probe page;
        QVERIFY(open(page, 0x80AF));
        QVERIFY(page.recordLimit.mode[2]->isChecked());
        // Changed only after a good read, so that there are ticked radios and filled fields which
        // the failed one has to take back.
        device->setResponder(0x2024, [reply](const QByteArray &request) {
            const QByteArray content = BusRequests::contentOf(request);
            return content.startsWith(char(0x98)) ? reply : content.left(1) + char(0xF8);
        });
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy), QStringList{"Failed To Get Gateway Record Device Info Subnet ID Limit!"});
        for (Probe::Limit *limit : {&page.recordLimit, &page.netLimit}) {
            for (ThreadRadioButton *radio : limit->mode) {
                // Space ticks a radio button that takes input, so this tries the key itself as
                // well as the enabled state.
                QTest::keyClick(radio, Qt::Key_Space);
                QVERIFY2(!radio->isChecked(), qPrintable(radio->text()));
                QVERIFY2(!radio->isEnabled(), qPrintable(radio->text()));
            }
            QVERIFY(!limit->from->isEnabled());
            QVERIFY(!limit->to->isEnabled());
            QVERIFY(!limit->list->isEnabled());
        }
        device->clearRequests();
        page.pushButtonSubnetIdLimit_clicked();
        QVERIFY(waitIdle(&page));
        QVERIFY(BusRequests::sent(device, 0x2024, hex("99")).isEmpty());
    }

    // The Zigbee gateways' page: the password with its status; a refusal sends no query.
    void passwordWithStatus()
    {
        // This page takes the password from 0x2024 as 06, a status and four bytes with no check
        // sum: f8 carries the password, f5 is the refusal.
        device->setResponder(0x2024, [](const QByteArray &) { return hex("06 f5"); });
        DeviceStatusTemplate1 page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(open(page, 0x80AF));
        QCOMPARE(messages(spy), QStringList{"Failed To Get Password!"});
        QVERIFY(rawSent(device).isEmpty());

        device->setResponder(0x2024, [](const QByteArray &) { return hex("06 f8 31 32 33 34"); });
        spy.clear();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(messages(spy).isEmpty());
        QCOMPARE(rawSent(device).value(0).mid(17, 4), QByteArray("1234"));
        QCOMPARE(page.table(DeviceStatus::Lights)->rowCount(), 2);
        // The page gives a null table for a section it does not show, so a caller has to test the
        // pointer before using it.
        QVERIFY(!page.table(DeviceStatus::Coils));
    }

    void cellTexts()
    {
        QCOMPARE(DeviceStatus::cells(DeviceStatus::AirConditioners, hex("01 01 02 00 01 43 00 10 11")),
                 (QStringList{"1", "2", "1", "On", "Dry", "Low", "16", "17"}));
        // The two-byte values are read high byte first and unsigned: 01 02 is 258 and ff ff is
        // 65535, not -1.
        QCOMPARE(DeviceStatus::cells(DeviceStatus::Registers, hex("01 01 02 01 02 ff ff")),
                 (QStringList{"1", "2", "258", "65535"}));
        // The numbers in bytes 3 and 4 are 258 and 255, so the second record must come first.
        // Compared by the low byte alone, or read low byte first, they would stay as they are.
        QVector<QByteArray> coils{hex("01 01 02 01 02 01"), hex("01 01 02 00 ff 00")};
        DeviceStatus::sort(DeviceStatus::Coils, coils);
        QCOMPARE(coils.first(), hex("01 01 02 00 ff 00"));
    }
};

QTEST_MAIN(TestDeviceStatusPages)
#include "tst_devicestatuspages.moc"
