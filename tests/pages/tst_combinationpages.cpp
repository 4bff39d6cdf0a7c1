// The relay combination pages against the simulated device: the records of
// every member written out byte by byte, the sharing rule of the relays, the
// project rows of the motor pairs and the registered tabs.
#include "../devicewindow/expectedtabsets.h"
#include "broadcastsocket.h"
#include "buspeer.h"
#include "combinationtemplates.h"
#include "cppsqlite3db.h"
#include "curtainpickers.h"
#include "globals.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "workingschema.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;

// The whole 127 block is loopback, so the simulated device can have an address of its own on this
// machine. init() opens the bus towards the same address that module() gives the device; the two
// have to agree or no request arrives.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// What a page answers when Save is clicked before a complete read. It is compared letter for
// letter, so its spacing and punctuation must stay exactly as the page says it.
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

// fromHex skips characters that are not hex digits, and an empty text gives an empty array, which
// the data tables use to mean "no such record".
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Number n gives CombinationTemplate n. Every number outside 1 to 7 falls to CombinationTemplate0,
// so a mistyped member in a data row tests that page instead of failing here.
std::unique_ptr<CombinationPage> makePage(int member)
{
    switch (member) {
    case 1: return std::make_unique<CombinationTemplate1>();
    case 2: return std::make_unique<CombinationTemplate2>();
    case 3: return std::make_unique<CombinationTemplate3>();
    case 4: return std::make_unique<CombinationTemplate4>();
    case 5: return std::make_unique<CombinationTemplate5>();
    case 6: return std::make_unique<CombinationTemplate6>();
    case 7: return std::make_unique<CombinationTemplate7>();
    default: return std::make_unique<CombinationTemplate0>();
    }
}

// "1" for each ticked box in order, "0" for each unticked one.
QString ticks(const QVector<QCheckBox *> &boxes)
{
    // The text reads from left to right in box order, while a mask reads from its lowest bit: mask
    // 0e (binary 1110) over four pairs shows as "0111". A page without such boxes gives an empty
    // text.
    QString text;
    for (const QCheckBox *box : boxes)
        text += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// The count comes from the page's declaration, not from what the device reported, so pairs that a
// firmware lacks are in the list too and show as "0".
QVector<QCheckBox *> pairBoxes(const CombinationPage &page)
{
    QVector<QCheckBox *> boxes;
    for (int k = 0; k < page.declaration().pairs; ++k)
        boxes << page.pairBox(k);
    return boxes;
}

QVector<QCheckBox *> groupBoxes(const CombinationPage &page)
{
    QVector<QCheckBox *> boxes;
    for (int g = 0; g < page.declaration().acGroups; ++g)
        boxes << page.groupBox(g);
    return boxes;
}

// n zero bytes as hex pairs, and n zeros as decimal texts.
QString zeros(int n)
{
    // Spaced like the texts of multiplexed(), so the result can be put straight into an expected
    // record: zeros(3) is "00 00 00".
    return QStringList(QVector<QString>(n, QStringLiteral("00")).toList()).join(QLatin1Char(' '));
}

QString zeroTexts(int n)
{
    return QStringList(QVector<QString>(n, QStringLiteral("0")).toList()).join(QLatin1Char(' '));
}

// The list is empty for a member whose declaration has no valve relays; its expected valve text is
// then "".
QVector<QCheckBox *> valveBoxes(const CombinationPage &page)
{
    QVector<QCheckBox *> boxes;
    for (int j = 0; j < page.declaration().valveRelays.size(); ++j)
        boxes << page.valveBox(j);
    return boxes;
}

} // namespace

// Each test sets up a simulated device with module(), opens a page on it with readPage(), acts on
// the widgets and clicks Save. It then checks three things: the messages the page emitted, the
// bytes the device received, and the rows in the project database. The slots named with _data fill
// the table for the slot of the same name.
class TestCombinationPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // Path of the working database, taken once in initTestCase(). rows() reads the tables by this
    // path, apart from the workDatabase object that seeds them.
    QString database;
    // Replies to the sub-commands of 0x2024, by sub-command; none: silent.
    QHash<int, QByteArray> subReplies;

    // Call this before readPage(). It replaces the device and resets subReplies as a whole, so a
    // test that wants its own sensor or valve replies must set them after this call. The defaults
    // describe a device that accepts every write and has empty sensor and valve records.
    void module(int type, const char *firmware, const QByteArray &motor, const QByteArray &ac = QByteArray())
    {
        // The previous device goes first because the new one takes the same address, port, subnet
        // and device number. On the first call in a test the pointer is null and the delete does
        // nothing.
        delete device;
        // Subnet 1 and device 2 are the numbers readPage() gives the page. The type goes through
        // quint16 since values such as 33102 do not fit a signed 16-bit number.
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, quint16(type), this);
        device->setReply(0xEFFD, QByteArray(firmware));
        device->setReply(0xDC23, motor);
        device->setReply(0xA103, ac);
        // f8 is the answer after which a page reports success; tests put f5 in its place to have a
        // write refused.
        device->setReply(0xDC25, hex("f8"));
        device->setReply(0xA101, hex("f8"));
        // Every reply begins with its own sub-command. The 34 bytes for 0x56 are that byte, a
        // second one, and four bytes for each of eight groups (2 + 8 * 4), enough for the member
        // with the most groups. The 0x8C reply is the sub-command, f8 and one byte for each of
        // four valve links.
        subReplies = {{0x56, QByteArray(34, '\0')}, {0x57, hex("57f8")}, {0x8C, hex("8cf800000000")},
                      {0x8D, hex("8df8")}};
        // The array was made of zeros alone, so the sub-command still has to be put in its first
        // place.
        subReplies[0x56][0] = char(0x56);
        // The lambda looks into subReplies when a request comes, not now, so entries changed after
        // module() count. A sub-command without an entry stays unanswered. The test for an empty
        // content has to stand before at(0).
        device->setSilentWhen(0x2024, [this](const QByteArray &content) {
            return content.isEmpty() || !subReplies.contains(uchar(content.at(0)));
        });
        device->setResponder(0x2024, [this](const QByteArray &request) {
            // The responder gets the whole request, not only the content as above. The content
            // starts at byte 25, so this is the sub-command; the empty contents are sorted out by
            // the silence rule.
            return subReplies.value(uchar(request.at(25)));
        });
    }

    // The 0x2024 requests the device received, as hex.
    QStringList multiplexed() const { return BusPeer::contentsHex(*device, 0x2024); }

    // Gives a page that has finished its read, or null if it never came to rest; callers check for
    // null first. A finished read need not be a good one: noInputUnread() and projectRows() use
    // this for pages whose read failed. The page is shown because several tests ask isVisible()
    // and send keys.
    std::unique_ptr<CombinationPage> readPage(int member, int type)
    {
        auto page = makePage(member);
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Relay"), QStringLiteral("MR"), QString());
        page->show();
        page->refresh();
        // QVERIFY cannot be used here, since it returns without a value from the function it
        // stands in. The null pointer passes the failure on to the caller's own QVERIFY.
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

    // The result has one line for each row, with "|" between columns and nothing for NULL, so
    // "42||||5" holds three NULL columns. Shell commands such as .dump work as well as SQL.
    QString rows(const char *sql) const { return TestEnv::sqliteSays(database, QString::fromLatin1(sql)); }

    // Curtain rows as the app editor leaves them, every column given.
    static bool seedCurtains(const char *values)
    {
        // The values must follow this column order. In (7,9,2,'Lounge',1,2,41,...,1,5) the row id
        // is 7, the curtain id 9, the type 2, the curtain number 41 on subnet 1 device 2, and the
        // room 5. Several rows can be given, separated by commas.
        return workDatabase.execDML(
            QStringLiteral("insert into tbl_project_curtain(id,curtain_id,curtain_type,curtain_remark,subnet_id,"
                           "device_id,switch_no,switch_no_2,switch_no_3,icon_name,reverse_control,percentage,"
                           "original_type,version,tuya_id,connect_stop,room_id) values")
            + QLatin1String(values));
    }

private slots:
    void initTestCase()
    {
        // The rooms set here serve all tests: 5 is Hall and 8 is Den. Rows with another room
        // number are, for the pages, in a room that the list cannot show.
        PageFixture::prepare();
        QVERIFY(PageFixture::projectRooms({{5, QStringLiteral("Hall")}, {8, QStringLiteral("Den")}}));
        database = workDatabase.databaseName();
    }

    void init()
    {
        // Qt Test runs this before each test and before each row of its data table, so every row
        // starts with an open bus and with the three tables emptied that the tests seed.
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_curtain")));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_relay_shutters")));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_mood_curtain_status")));
    }

    void cleanup()
    {
        // This runs even when a check has failed and left the test early, so tests need not delete
        // the device themselves. The pointer is cleared because module() deletes whatever it finds
        // there. Tests without a device come here with null.
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // Each member reads its records, shows them as the device holds them
    // (also where two uses claim one relay) and saves them back untouched.
    void memberRecords_data()
    {
        // "motor" and "ac" are what the device reports; "pairs" and "groups" the ticks they must
        // show; "motorSaved" and "acSaved" what an untouched Save must send. An empty "acSaved"
        // means that no AC record may be sent at all.
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QByteArray>("motor");
        QTest::addColumn<QByteArray>("ac");
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("firstLabels");
        QTest::addColumn<QByteArray>("motorSaved");
        QTest::addColumn<QByteArray>("acSaved");
        // A motor record is a mask followed by one running time for each pair. 01 1e 00: bit 0
        // ticks pair 1, whose time is 0x1e = 30 s; pair 2 is off with time 0.
        QTest::newRow("0: two pairs") << 0 << 424 << "Kez V4.10" << hex("011e00") << QByteArray() << "10" << ""
                                      << "CH1 CH2" << hex("011e00") << QByteArray();
        // Mask 0e is binary 1110, so pairs 2, 3 and 4 are on and pair 1 is off.
        QTest::newRow("3: four pairs") << 3 << 428 << "Kez V4.10" << hex("0e01020304") << QByteArray() << "0111"
                                       << "" << "CH1 CH2" << hex("0e01020304") << QByteArray();
        // The mask takes two bytes, high byte first: 0008 has bit 3 set, which is pair 4, and the
        // last byte is its time, 0x3c = 60 s.
        QTest::newRow("7: channels 71-78, two mask bytes")
            << 7 << 33102 << "Kez V1.00" << hex("00080000003c") << QByteArray() << "0001" << "" << "CH71 CH72"
            << hex("00080000003c") << QByteArray();
        // Mask bits of no pair of the device go back as it holds them.
        QTest::newRow("7: mask bits of no pair kept")
            << 7 << 33102 << "Kez V1.00" << hex("ffff0a0b0c0d") << QByteArray() << "1111" << "" << "CH71 CH72"
            << hex("ffff0a0b0c0d") << QByteArray();
        // fd is binary 11111101: pair 1 on, pair 2 off. The six upper bits belong to no pair of
        // this member and must still be set in the record sent back.
        QTest::newRow("0: mask bits of no pair kept") << 0 << 424 << "Kez V4.10" << hex("fd1e00") << QByteArray()
                                                      << "10" << "" << "CH1 CH2" << hex("fd1e00") << QByteArray();
        // Here the record has a mask and three times only, though the page declares four pairs.
        // Mask 05 ticks pairs 1 and 3, and the fourth box stays unticked. The first pair is
        // labelled CH2 and CH3, one relay later than at firmware 1.20.
        QTest::newRow("1 below 1.2: three pairs from CH2")
            << 1 << 7098 << "Kez V1.10" << hex("050a0b0c") << hex("0000010203040506070809") << "1010" << "00"
            << "CH2 CH3" << hex("050a0b0c") << hex("0000010203040506070809");
        // C-1 and A both reported: both shown, and saved back as they came.
        QTest::newRow("1 at 1.2: kept AC bytes return")
            << 1 << 7098 << "Kez V1.20" << hex("0900000014") << hex("0100010203040506070809") << "1001" << "10"
            << "CH1 CH2" << hex("0900000014") << hex("0100010203040506070809");
        // The device reports eleven AC bytes and gets nine back: the two group bytes and seven
        // zeros. The ff behind the groups is therefore dropped on type 426, while the next row
        // shows type 7099 getting it back in a record of eleven.
        QTest::newRow("2 on 426: AC in nine bytes") << 2 << 426 << "Kez V4.10" << hex("00000000")
                                                    << hex("0101ff0000000000000000") << "000" << "11" << "CH1 CH2" << hex("00000000")
                                                    << hex("010100000000000000");
        // Mask 04 is pair 3, with 7 s. Both groups are off, yet the ff in the third AC byte has to
        // return.
        QTest::newRow("2 on 7099: kept AC bytes return")
            << 2 << 7099 << "Kez V1.00" << hex("04000007") << hex("0000ff0000000000000000") << "001" << "00" << "CH1 CH2"
            << hex("04000007") << hex("0000ff0000000000000000");
        // Mask 20 has bit 5 set, which is pair 6. Eleven AC bytes are read and seventeen sent:
        // four group bytes and thirteen zeros, so the 09 read just behind the groups does not come
        // back.
        QTest::newRow("4: AC in seventeen bytes")
            << 4 << 440 << "Kez V4.10" << hex("20000000000005") << hex("0100000009000000000000") << "000001" << "1000"
            << "CH1 CH2" << hex("20000000000005") << hex("0100000000000000000000000000000000");
        // With ten pairs the mask needs two bytes: 0200 has bit 9 set, which is pair 10, and its
        // time is 0x78 = 120 s. In the AC record the sixth byte ticks the sixth group, and the
        // five bytes behind it return as read.
        QTest::newRow("5: ten pairs, six groups")
            << 5 << 32813 << "Kez V1.31" << hex("020000000000000000000078") << hex("0000000000010a0b0c0d0e")
            << "0000000001" << "000001" << "CH1 CH2" << hex("020000000000000000000078")
            << hex("0000000000010a0b0c0d0e");
        // Mask 0800 has bit 11 set, which is pair 12, with 0x10 = 16 s; the record is 2 + 12 = 14
        // bytes long. The seventh AC byte ticks the seventh group, and aa bb cc are kept.
        QTest::newRow("6: twelve pairs, eight groups")
            << 6 << 32811 << "Kez V1.31" << hex("0800000000000000000000000010") << hex("0000000000000100aabbcc")
            << "000000000001" << "00000010" << "CH1 CH2" << hex("0800000000000000000000000010")
            << hex("0000000000000100aabbcc");
    }

    void memberRecords()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QByteArray, motor);
        QFETCH(QByteArray, ac);
        // The pointer from constData() is valid only until this statement ends; that is enough, as
        // module() copies the text into a QByteArray.
        module(type, firmware.toLatin1().constData(), motor, ac);
        auto page = readPage(member, type);
        QVERIFY(page);
        QTEST(ticks(pairBoxes(*page)), "pairs");
        QTEST(ticks(groupBoxes(*page)), "groups");
        QTEST(page->pairLabel(0, 0)->text() + QLatin1Char(' ') + page->pairLabel(0, 1)->text(), "firstLabels");
        // A page without AC groups must not ask for the AC record at all; a page with groups asks
        // exactly once.
        QCOMPARE(BusPeer::contents(*device, 0xA103).size(), page->declaration().acGroups > 0 ? 1 : 0);
        // Forgets what the read sent, so the comparisons below see the requests of the Save alone.
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        QFETCH(QByteArray, motorSaved);
        QFETCH(QByteArray, acSaved);
        QCOMPARE(BusPeer::contents(*device, 0xDC25), QList<QByteArray>{motorSaved});
        QCOMPARE(BusPeer::contents(*device, 0xA101),
                 acSaved.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{acSaved});
    }

    // A value untouched goes back as the device holds it, one the user
    // touched (also back to what it showed) as what its editor holds: a
    // running time of 201 s shows as 180.
    void heldOrTouched_data()
    {
        QTest::addColumn<int>("gesture");
        QTest::addColumn<QByteArray>("sent");
        // 0xc9 is 201 and 0xb4 is 180. The untouched row must send the 201 that the box cannot
        // show, while the next two rows send the 180 that the user confirmed.
        QTest::newRow("untouched") << 0 << hex("01c900");
        QTest::newRow("time stepped away and back") << 1 << hex("01b400");
        QTest::newRow("time typed as shown") << 2 << hex("01b400");
        // Ticking pair 2 turns mask 01 into 03 but is no touch on the time of pair 1, which still
        // goes back as 201.
        QTest::newRow("other pair ticked") << 3 << hex("03c900");
    }

    void heldOrTouched()
    {
        QFETCH(int, gesture);
        QFETCH(QByteArray, sent);
        module(424, "Kez V4.10", hex("01c900"));
        auto page = readPage(0, 424);
        QVERIFY(page);
        QSpinBox *time = page->pairTime(0);
        QCOMPARE(time->value(), 180);
        time->setFocus();
        if (gesture == 1) {
            // Down and Up take the value to 179 and back to 180. The box ends where it started, so
            // only a record of the user's touch, not a comparison of values, can tell this from
            // the untouched case.
            QTest::keyClick(time, Qt::Key_Down);
            QTest::keyClick(time, Qt::Key_Up);
        } else if (gesture == 2) {
            // The text is selected so that the typed digits replace it instead of joining the 180
            // already there.
            time->selectAll();
            QTest::keyClicks(time, QStringLiteral("180"));
        } else if (gesture == 3) {
            QTest::keyClick(page->pairBox(1), Qt::Key_Space);
        }
        // Every gesture ends with the same value on screen; the rows differ only in the bytes that
        // are sent.
        QCOMPARE(time->value(), 180);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        for (int save = 0; save < 2; ++save) {
            device->clearRequests();
            page->saveButton()->click();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
            // Each round compares against a single "Success!", so the message of the first save
            // must not remain for the second.
            said.clear();
            // The second save: what the first sent is held.
            QCOMPARE(BusPeer::contents(*device, 0xDC25), QList<QByteArray>{sent});
        }
    }

    // A page not read whole takes no input in any box or running time
    // (its Save is refused): a motor read short of the pairs, or an AC read
    // refused after a good motor read; a good read gives them back.
    void noInputUnread_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("motor");
        QTest::addColumn<QByteArray>("ac");
        QTest::addColumn<QByteArray>("goodMotor");
        QTest::addColumn<QByteArray>("goodAc");
        // 01 is a mask with no running times behind it, so the read is too short for two pairs. In
        // the row for member 7 the two mask bytes arrive and the four times do not.
        QTest::newRow("0: motor short") << 0 << 424 << hex("01") << QByteArray() << hex("01c900") << QByteArray();
        QTest::newRow("7: motor short") << 7 << 33102 << hex("0008") << QByteArray() << hex("00080000003c")
                                        << QByteArray();
        // The motor record is complete and only the AC read is refused with f5, so the pairs must
        // stay locked although their own data are good.
        QTest::newRow("1: AC refused") << 1 << 7098 << hex("0900000014") << hex("f5") << hex("0900000014")
                                       << hex("0100010203040506070809");
    }

    void noInputUnread()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QByteArray, motor);
        QFETCH(QByteArray, ac);
        QFETCH(QByteArray, goodMotor);
        QFETCH(QByteArray, goodAc);
        // Member 1 is given 1.20 because its motor record here has four running times; below 1.2
        // it would have three.
        module(type, member == 1 ? "Kez V1.20" : member == 7 ? "Kez V1.00" : "Kez V4.10", motor, ac);
        auto page = readPage(member, type);
        QVERIFY(page);
        // Gives the event loop a moment, so that changes to the widgets still waiting in the queue
        // are done before their state is checked.
        QTest::qWait(20);
        QVector<QWidget *> inputs;
        for (QCheckBox *box : pairBoxes(*page) + groupBoxes(*page) + valveBoxes(*page))
            inputs << box;
        for (int k = 0; k < page->declaration().pairs; ++k)
            inputs << page->pairTime(k) << page->pairName(k) << page->pairRoom(k);
        // Returns the text and class of each input that is enabled instead of a plain yes or no,
        // so a failing comparison names the widgets. A widget without a text property gives an
        // empty text before its class name.
        const auto live = [&inputs] {
            QStringList out;
            for (QWidget *input : inputs) {
                if (input->isEnabled())
                    out << input->property("text").toString() + QLatin1Char(' ')
                               + QString::fromLatin1(input->metaObject()->className());
            }
            return out;
        };
        QCOMPARE(live(), QStringList());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        // There is no wait between the click and this line: the refusal has to come within the
        // click itself, before anything goes to the device.
        QCOMPARE(messages(said), QStringList{notRead});

        // The same page reads again with good replies, which shows that the lock is lifted by a
        // read and needs no new page.
        device->setReply(0xDC23, goodMotor);
        device->setReply(0xA103, goodAc);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QTest::qWait(20);
        for (int k = 0; k < page->activePairs(); ++k) {
            QVERIFY(page->pairBox(k)->isEnabled());
            QVERIFY(page->pairTime(k)->isEnabled());
        }
        for (QCheckBox *box : groupBoxes(*page)) {
            // A group box that the page does not show need not be enabled. isVisibleTo() asks
            // about the box within the page, whatever the state of the window.
            if (box->isVisibleTo(page.get()))
                QVERIFY2(box->isEnabled(), qPrintable(box->text()));
        }
    }

    // A pair ticked or unticked by hand changes its own mask bit alone: the
    // bits of no pair of the device stay as it holds them.
    void maskBitOfATickedPair_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("motor");
        QTest::addColumn<int>("pair");
        QTest::addColumn<QByteArray>("sent");
        // C-2 is bit 1. Clearing it in ffff gives fffd; the twelve bits above the four pairs stay
        // set and the times 0a 0b 0c 0d are unchanged.
        QTest::newRow("7: C-2 unticked") << 7 << 33102 << hex("ffff0a0b0c0d") << 1 << hex("fffd0a0b0c0d");
        // The opposite direction: fc is binary 11111100, and setting bit 0 for C-1 gives fd.
        QTest::newRow("0: C-1 ticked") << 0 << 424 << hex("fc0a0b") << 0 << hex("fd0a0b");
    }

    void maskBitOfATickedPair()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QByteArray, motor);
        QFETCH(int, pair);
        module(type, "Kez V4.10", motor);
        auto page = readPage(member, type);
        QVERIFY(page);
        PageFixture::clickBox(page->pairBox(pair));
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        QFETCH(QByteArray, sent);
        QCOMPARE(BusPeer::contents(*device, 0xDC25), QList<QByteArray>{sent});
    }

    // Ticking a box unticks exactly the boxes that share a relay with it.
    void sharingRule_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("valves");
        // Everything ticked first; the expected states after ticking the box.
        QTest::newRow("1: C-2 unticks A and B") << 1 << "C-2" << "1111" << "00" << "";
        // The rows fit pairs of two relays and groups of three, both counted from relay 1. C-4 is
        // then 7 and 8, while groups A and B end at relay 6, so nothing is shared.
        QTest::newRow("1: C-4 unticks nothing") << 1 << "C-4" << "1111" << "11" << "";
        // B covers relays 4 to 6. C-2 has 3 and 4, C-3 has 5 and 6, so both go; C-1 with 1 and 2
        // and C-4 with 7 and 8 stay.
        QTest::newRow("1: B unticks C-2 and C-3") << 1 << "B" << "1001" << "11" << "";
        // C-5 has relays 9 and 10: the last of group C (7 to 9) and the first of group D (10 to
        // 12). One pair can therefore untick two groups.
        QTest::newRow("4: C-5 unticks C and D") << 4 << "C-5" << "111111" << "1100" << "";
        QTest::newRow("4: C-4 leaves D") << 4 << "C-4" << "111111" << "1101" << "";
        QTest::newRow("5: C-10 unticks nothing") << 5 << "C-10" << "1111111111" << "111111" << "";
        // F covers relays 16 to 18. It shares 16 with C-8 (15 and 16) and both relays of C-9 (17
        // and 18).
        QTest::newRow("5: F unticks C-8 and C-9") << 5 << "F" << "1111111001" << "111111" << "";
        // Besides the two groups, the links on relays 9 and 10 go. The last text lists the links
        // for CH9 to CH12 in that order, so "0011" leaves 11 and 12.
        QTest::newRow("6: C-5 unticks C, D, links 9 and 10")
            << 6 << "C-5" << "111111111111" << "11001111" << "0011";
        QTest::newRow("6: C-6 unticks D, links 11 and 12") << 6 << "C-6" << "111111111111" << "11101111" << "1100";
        // Group C ends at relay 9, so of the four links only the one on 9 goes, together with C-4
        // (7 and 8) and C-5 (9 and 10).
        QTest::newRow("6: C unticks C-4, C-5, link 9") << 6 << "C" << "111001111111" << "11111111" << "0111";
        QTest::newRow("6: D unticks C-5, C-6, links 10 to 12 but not 9")
            << 6 << "D" << "111100111111" << "11111111" << "1000";
        // C-12 has relays 23 and 24, which lie in H (22 to 24), far from the links; all four of
        // those stay ticked.
        QTest::newRow("6: C-12 unticks H") << 6 << "C-12" << "111111111111" << "11111110" << "1111";
        QTest::newRow("6: A unticks C-1 and C-2") << 6 << "A" << "001111111111" << "11111111" << "1111";
        QTest::newRow("6: link 9 unticks C-5 and C") << 6 << "Valve Link To CH9" << "111101111111" << "11011111"
                                                      << "1111";
        // Relay 10 belongs to C-5 and to D but not to C, which ends at 9. Each link has a relay of
        // its own, so links never untick one another.
        QTest::newRow("6: link 10 unticks C-5 and D, leaves link 9")
            << 6 << "Valve Link To CH10" << "111101111111" << "11101111" << "1111";
        QTest::newRow("6: link 12 unticks C-6 and D") << 6 << "Valve Link To CH12" << "111110111111" << "11101111"
                                                       << "1111";
    }

    void sharingRule()
    {
        QFETCH(int, member);
        QFETCH(QString, box);
        // The rule is tried on a page that has read nothing and has no device; it depends on the
        // declaration of the member alone.
        auto page = makePage(member);
        const QVector<QCheckBox *> all = pairBoxes(*page) + groupBoxes(*page) + valveBoxes(*page);
        QCheckBox *target = nullptr;
        for (QCheckBox *each : all) {
            // With signals on, each tick would apply the rule and untick boxes set before it. The
            // blocker lets all the others be ticked at once, a state that the rule itself would
            // not allow.
            QSignalBlocker quiet(each);
            // The target is left unticked, so the setChecked(true) below is a real change and
            // emits its signal; on a box already ticked it would do nothing.
            each->setChecked(each->text() != box);
            if (each->text() == box)
                target = each;
        }
        // A box text in the data table that matches no box on the page fails here instead of being
        // used as a null pointer.
        QVERIFY(target);
        target->setChecked(true);
        QTEST(ticks(pairBoxes(*page)), "pairs");
        QTEST(ticks(groupBoxes(*page)), "groups");
        QTEST(ticks(valveBoxes(*page)), "valves");
    }

    // Unticking a link gives nothing back and unticks nothing.
    void untickingALinkDoesNothingElse()
    {
        auto page = makePage(6);
        // The qualified call names the setChecked() of QCheckBox itself, the same call that
        // sharingRule() makes through its QCheckBox pointers.
        page->valveBox(0)->QCheckBox::setChecked(true);
        page->valveBox(0)->QCheckBox::setChecked(false);
        QCOMPARE(ticks(pairBoxes(*page)), QStringLiteral("000000000000"));
        // Pair box 4 is C-5 and valve box 0 is the link to CH9, which share relay 9. The link's
        // tick takes C-5 away, and its untick must not bring C-5 back.
        page->pairBox(4)->QCheckBox::setChecked(true);
        page->valveBox(0)->QCheckBox::setChecked(true);
        page->valveBox(0)->QCheckBox::setChecked(false);
        QCOMPARE(ticks(pairBoxes(*page)), QStringLiteral("000000000000"));
        QCOMPARE(ticks(valveBoxes(*page)), QStringLiteral("0000"));
    }

    // The sensor source and valve link sections by firmware: what job 1
    // asks, what job 2 sends (the 0x2024 contents written out), what shows.
    void sensorAndValveSections_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QByteArray>("sensorReply");
        QTest::addColumn<QByteArray>("valveReply");
        QTest::addColumn<QString>("fcu");
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QStringList>("saved");
        // This number is used three times: as the count of AC reads, as the count of AC writes,
        // and, when above 0, as the sign that the AC section is visible.
        QTest::addColumn<int>("acReads");
        const QStringList none;
        // Group A's logic on with sensor 1-2-3, B's off with sensor 4-5-6; the
        // second byte is not read.
        QTest::newRow("2 on 7099: two entries") << 2 << 7099 << "Kez V1.00" << hex("5609010102030004050600")
                                               << QByteArray() << "10" << "1 2 3 4 5 6" << QStringList{"56"}
                                               << QStringList{"57 02 01 01 02 03 00 04 05 06"} << 1;
        // Each entry is four bytes: logic on or off, then subnet, device and channel. The second
        // entry 01 07 08 0a is on with 7, 8 and 10. The reply's second byte is not read; the save
        // puts the number of entries there.
        QTest::newRow("2 on 426 at 4.03: sensor source") << 2 << 426 << "Kez V4.03" << hex("5602000000000107080a")
                                                        << QByteArray() << "01" << "0 0 0 7 8 10"
                                                        << QStringList{"56"}
                                                        << QStringList{"57 02 00 00 00 00 01 07 08 0a"} << 1;
        QTest::newRow("2 on 426 at 4.02: no sensor source")
            << 2 << 426 << "Kez V4.02" << QByteArray() << QByteArray() << "00" << "" << none << none << 1;
        // With this firmware text not even the AC record is asked for, hence 0 reads, and the
        // later Save must send no AC record either.
        QTest::newRow("2 on 426 with the first firmware: motors only")
            << 2 << 426 << "G4 Apr 09,2012 V1.03" << QByteArray() << QByteArray() << "00" << "" << none << none
            << 0;
        QTest::newRow("4 on 440 with the first firmware: motors only")
            << 4 << 440 << "G4 Apr 09,2012 V1.03" << QByteArray() << QByteArray() << "0000" << "" << none << none
            << 0;
        // fe fd fc must show as 254 253 252: the bytes count as unsigned, not as negative numbers.
        QTest::newRow("4: four entries") << 4 << 440 << "Kez V4.10"
                                         << hex("560401010203010405060107080901fefdfc") << QByteArray() << "1111"
                                         << "1 2 3 4 5 6 7 8 9 254 253 252" << QStringList{"56"}
                                         << QStringList{"57 04 01 01 02 03 01 04 05 06 01 07 08 09 01 fe fd fc"}
                                         << 1;
        QTest::newRow("5 at 1.11: no sensor source") << 5 << 32813 << "Kez V1.11" << QByteArray() << QByteArray()
                                                     << "000000" << "" << none << none << 1;
        // The 20 zero bytes are the entries of the first five groups (5 * 4), which show as 15
        // zeros in the editors (5 * 3). The sixth entry is 01 14 1e 28: on, with 20, 30 and 40.
        QTest::newRow("5 at 1.12: six entries")
            << 5 << 32813 << "Kez V1.12" << hex("5606") + QByteArray(20, '\0') + hex("01141e28") << QByteArray()
            << "000001" << zeroTexts(15) + " 20 30 40" << QStringList{"56"}
            << QStringList{"57 06 " + zeros(20) + " 01 14 1e 28"} << 1;
        QTest::newRow("6 at 1.06: neither") << 6 << 32811 << "Kez V1.06" << QByteArray() << QByteArray()
                                            << "00000000" << "" << none << none << 1;
        // The empty sensor reply keeps the zeros set by module(). Eight groups give 8 * 3 = 24
        // editors and 8 * 4 = 32 bytes in the saved record.
        QTest::newRow("6 at 1.19: sensor source only")
            << 6 << 32811 << "Kez V1.19" << QByteArray() << QByteArray() << "00000000" << zeroTexts(24)
            << QStringList{"56"} << QStringList{"57 08 " + zeros(32)} << 1;
        // The reply 8c f8 00 00 01 00 has the third link on. The save sends 8d and the four link
        // bytes, without the f8 that only replies carry.
        QTest::newRow("6 at 1.20: valve link read and saved last")
            << 6 << 32811 << "Kez V1.20" << QByteArray() << hex("8cf800000100") << "00000000" << zeroTexts(24)
            << QStringList{"56", "8c"} << QStringList{"57 08 " + zeros(32), "8d 00 00 01 00"} << 1;
    }

    void sensorAndValveSections()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QByteArray, sensorReply);
        QFETCH(QByteArray, valveReply);
        QFETCH(QStringList, read);
        // Fourteen bytes fill the longest motor record, two mask bytes and twelve times; the
        // smaller members get more than they need. Eleven is the length of the AC record.
        module(type, firmware.toLatin1().constData(), QByteArray(14, '\0'), QByteArray(11, '\0'));
        // This must come after module(), which has just reset the replies. An empty column keeps
        // the default.
        if (!sensorReply.isEmpty())
            subReplies[0x56] = sensorReply;
        if (!valveReply.isEmpty())
            subReplies[0x8C] = valveReply;
        auto page = readPage(member, type);
        QVERIFY(page);
        QTEST(BusPeer::contents(*device, 0xA103).size(), "acReads");
        QCOMPARE(multiplexed(), read);
        // A section shows exactly when its sub-command was asked for. isVisible() can tell this
        // only because readPage() has shown the page.
        QCOMPARE(page->sensorSection()->isVisible(), read.contains(QStringLiteral("56")));
        // Members without valve links have no such section, and the pointer is null for them.
        if (page->valveSection())
            QCOMPARE(page->valveSection()->isVisible(), read.contains(QStringLiteral("8c")));
        QFETCH(int, acReads);
        QCOMPARE(page->acSection()->isVisible(), acReads > 0);
        QString fcu;
        QStringList edits;
        for (int g = 0; g < page->declaration().acGroups; ++g) {
            fcu += page->fcuBox(g)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
            for (int i = 0; i < 3; ++i)
                edits << page->sensorEdit(g, i)->text();
        }
        QTEST(fcu, "fcu");
        // When the sensor source was not read, the editors are empty and joining them gives
        // nothing but spaces. Trimming turns that into the empty text expected in those rows.
        QTEST(edits.join(QLatin1Char(' ')).trimmed(), "edits");

        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        // The lists are in the order of arrival, so this also checks that the sensor source goes
        // out before the valve link.
        QTEST(multiplexed(), "saved");
        // The AC record goes before them, or not at all.
        QCOMPARE(BusPeer::contents(*device, 0xA101).size(), acReads);
    }

    // The valve link is read last and wins over the pair and group it shares
    // relays with; a save then sends them off.
    // Relay 9 claimed by pair C-5, group C and its valve link: the read shows
    // all three as the device holds them and an untouched save sends them back.
    void valveLinkReadShownAsHeld()
    {
        // Mask 0010 has bit 4 set, which is C-5, and the third AC byte stands for group C. That
        // byte is 04 and not 01: any value but 0 ticks the group, and the untouched Save must
        // return 04.
        module(32811, "Kez V1.20", hex("0010000000000000000000000000"), hex("0000040000000000000000"));
        // The first of the four link bytes is on, which is the link to CH9, the third user of
        // relay 9.
        subReplies[0x8C] = hex("8cf801000000");
        auto page = readPage(6, 32811);
        QVERIFY(page);
        QCOMPARE(ticks(pairBoxes(*page)), QStringLiteral("000010000000"));
        QCOMPARE(ticks(groupBoxes(*page)), QStringLiteral("00100000"));
        QCOMPARE(ticks(valveBoxes(*page)), QStringLiteral("1000"));
        device->clearRequests();
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(BusPeer::contents(*device, 0xDC25), QList<QByteArray>{hex("0010000000000000000000000000")});
        QCOMPARE(BusPeer::contents(*device, 0xA101), QList<QByteArray>{hex("0000040000000000000000")});
        QCOMPARE(multiplexed().last(), QStringLiteral("8d 01 00 00 00"));
    }

    // Each failure of the two sections: its message, and what went out.
    void sensorAndValveFailures_data()
    {
        QTest::addColumn<QByteArray>("valveRead");
        QTest::addColumn<QByteArray>("sensorSave");
        QTest::addColumn<QByteArray>("valveSave");
        QTest::addColumn<QString>("readSays");
        QTest::addColumn<QString>("saveSays");
        QTest::addColumn<int>("savedSubCommands");
        // The refused reply carries ff in its link bytes; none of them may appear as a tick. The
        // Save that follows is refused as well, so no sub-command goes out.
        QTest::newRow("valve link read refused") << hex("8cf5ffffffff") << QByteArray() << QByteArray()
                                                 << "Failed To Get Valve Link!" << notRead << 0;
        // The save stops at the first failure: the sensor source was sent and refused, so the
        // valve link is not sent and the count is 1. In the next row both are sent, giving 2.
        QTest::newRow("sensor source save refused") << QByteArray() << hex("57f5") << QByteArray() << ""
                                                    << "Failed To Save Temperature Sensor Source!" << 1;
        QTest::newRow("valve link save refused") << QByteArray() << QByteArray() << hex("8df5") << ""
                                                 << "Failed To Save Valve Link!" << 2;
    }

    void sensorAndValveFailures()
    {
        QFETCH(QByteArray, valveRead);
        QFETCH(QByteArray, sensorSave);
        QFETCH(QByteArray, valveSave);
        module(32811, "Kez V1.31", QByteArray(14, '\0'), QByteArray(11, '\0'));
        for (const QByteArray &reply : {valveRead, sensorSave, valveSave}) {
            // The first byte of a reply is its sub-command and serves as the key, so each filled
            // column replaces just its own default.
            if (!reply.isEmpty())
                subReplies[uchar(reply.at(0))] = reply;
        }
        // The page is built by hand instead of with readPage(), because the spy must listen before
        // refresh() to catch a message of the read itself.
        auto page = makePage(6);
        page->setDeviceContext(1, 2, 32811, QStringLiteral("1-2-Relay"), QStringLiteral("MR"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QFETCH(QString, readSays);
        QCOMPARE(messages(said), readSays.isEmpty() ? QStringList{} : QStringList{readSays});
        QCOMPARE(ticks(valveBoxes(*page)), QStringLiteral("0000"));
        device->clearRequests();
        said.clear();
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        // value(0) gives an empty text when there was no message, so the comparison fails in the
        // normal way instead of going past the end of the list.
        QTEST(messages(said).value(0), "saveSays");
        QTEST(multiplexed().size(), "savedSubCommands");
    }

    // A Stop during one write of the Save names it and every write after it;
    // the writes before it went.
    void stopNamesEveryWriteLeft_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<int>("wentBefore");
        QTest::addColumn<QString>("notSent");
        QTest::newRow("motors cut") << hex("dc25") << 0
                                    << "Save Motor Config, Save Air-Condition Config, Save Temperature Sensor Source, "
                                       "Save Valve Link";
        QTest::newRow("AC cut") << hex("a101") << 1
                                << "Save Air-Condition Config, Save Temperature Sensor Source, Save Valve Link";
        // The pattern is the operation 2024 followed by the sub-command 57. The operation alone
        // would match the valve link write as well.
        QTest::newRow("sensor source cut") << hex("202457") << 2 << "Save Temperature Sensor Source, Save Valve Link";
        QTest::newRow("valve link cut") << hex("20248d") << 3 << "Save Valve Link";
    }

    void stopNamesEveryWriteLeft()
    {
        QFETCH(QByteArray, held);
        QFETCH(int, wentBefore);
        module(32811, "Kez V1.31", QByteArray(14, '\0'), QByteArray(11, '\0'));
        auto page = readPage(6, 32811);
        QVERIFY(page);
        // The request's operation, then its content.
        device->setHoldWhen([held](const QByteArray &request) {
            // Bytes 21 and 22 are the operation and the content starts at 25; joining them skips
            // the two bytes between. The size test leaves out requests without content. The
            // pattern is captured by value because the device keeps this lambda after the test
            // function has returned.
            return request.size() > 25 && (request.mid(21, 2) + request.mid(25)).startsWith(held);
        });
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(PageFixture::stopWhileHeld(page.get(), device));
        QFETCH(QString, notSent);
        QCOMPARE(messages(said),
                 QStringList{"The save was interrupted, please read the device again! Not Sent: " + notSent});
        const int went = BusPeer::contents(*device, 0xDC25).size() + BusPeer::contents(*device, 0xA101).size()
                         + multiplexed().size();
        // The held request did reach the device and is counted there, hence the + 1. Its write is
        // still named as not sent, because no answer confirmed it.
        QCOMPARE(went, wentBefore + 1);
    }

    // A group's fan-coil logic follows the group; its tick survives being
    // disabled and is still sent. The sensor edits hold bytes.
    void fanCoilLogicRows()
    {
        // Group A is on and group B off. In the reply set below, the logic of group A is on with
        // sensor 10, 11, 12, and the entry of group B is all zeros.
        module(7099, "Kez V1.00", hex("00000000"), hex("0100000000000000000000"));
        subReplies[0x56] = hex("5602010a0b0c0000000000");
        auto page = readPage(2, 7099);
        QVERIFY(page);
        QVERIFY(page->fcuBox(0)->isEnabled());
        QVERIFY(page->sensorEdit(0, 0)->isEnabled());
        QVERIFY(!page->fcuBox(1)->isEnabled());
        QVERIFY(!page->sensorEdit(1, 0)->isEnabled());

        // A person's ticks (the space bar on the box) and typing.
        QTest::keyClick(page->fcuBox(0), Qt::Key_Space);
        // Unticking the logic locks its sensor editors, and the second press of the space bar
        // gives them back.
        QVERIFY(!page->sensorEdit(0, 0)->isEnabled());
        QTest::keyClick(page->fcuBox(0), Qt::Key_Space);
        QVERIFY(page->sensorEdit(0, 0)->isEnabled());
        PageFixture::typeInto(page->sensorEdit(0, 0), QStringLiteral("300"));
        // A value above the range of a byte is brought down to 255, which is the ff in the record
        // at the end.
        QCOMPARE(page->sensorEdit(0, 0)->text(), QStringLiteral("255"));
        // Letters are no number: what stays of the text is 0.
        PageFixture::typeInto(page->sensorEdit(0, 1), QStringLiteral("abc"));
        QCOMPARE(page->sensorEdit(0, 1)->text().toInt(), 0);
        QLineEdit *channel = page->sensorEdit(0, 2);
        channel->setFocus();
        channel->selectAll();
        QTest::keyClick(channel, Qt::Key_Backspace);
        QTest::keyClick(channel, Qt::Key_Return);
        // An emptied editor becomes 0 once Return ends the editing, so the record always has a
        // number to send.
        QCOMPARE(channel->text(), QStringLiteral("0"));
        QTest::keyClick(page->groupBox(0), Qt::Key_Space);
        // The group is now unticked. Its logic box is locked but keeps the tick, and the save
        // below sends 01 for it, with ff 00 00 from the three editors.
        QVERIFY(page->fcuBox(0)->isChecked());
        QVERIFY(!page->fcuBox(0)->isEnabled());
        QVERIFY(!page->sensorEdit(0, 2)->isEnabled());

        device->clearRequests();
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(multiplexed(), QStringList{QStringLiteral("57 02 01 ff 00 00 00 00 00 00")});
    }

    // A read keeps the rows of disabled pairs and finds only rows of its own
    // type; a save puts every pair's rows in place by their numbers; old
    // firmware touches none.
    void projectRows()
    {
        // Three rows to tell apart: one of this device at curtain 42 with type 2, one at curtain
        // 41 with the foreign type 3, and one of device 9. Only rows of type 2 on subnet 1 device
        // 2 belong to the page.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,"
            "room_id) values(1,2,'Old',1,2,42,5),(2,3,'Other type',1,2,41,5),(3,2,'Elsewhere',1,9,42,5)")));
        // The same two relays are listed for device 2 and for device 9, so a query that forgets
        // the device number would show up.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_relay_shutters(subnet_id,device_id,close,open) values(1,2,3,4),(1,9,3,4)")));

        // Firmware 4.0 keeps no project rows: nothing is deleted, no name asked.
        module(424, "Kez V4.00", hex("010000"));
        auto old = readPage(0, 424);
        QVERIFY(old);
        QVERIFY(!old->pairName(0)->isVisible());
        QCOMPARE(rows("select count(*) from tbl_project_curtain"), QStringLiteral("3"));
        // The first page goes before module() replaces the device, so that only one page is on the
        // bus from here on.
        old.reset();

        // A short reply is a failed read: nothing deleted, and no save.
        module(424, "Kez V4.10", hex("01"));
        auto page = readPage(0, 424);
        QVERIFY(page);
        QCOMPARE(rows("select count(*) from tbl_project_curtain"), QStringLiteral("3"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{notRead});
        QVERIFY(BusPeer::contents(*device, 0xDC25).isEmpty());

        // The same page now gets a complete record: pair 1 on with 0x0a = 10 s and pair 2 off.
        device->setReply(0xDC23, hex("010a00"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(page->pairName(0)->isVisible());
        QCOMPARE(rows("select curtain_remark from tbl_project_curtain order by curtain_id"),
                 QStringLiteral("Old\nOther type\nElsewhere"));
        QCOMPARE(rows("select subnet_id,device_id,close,open from tbl_project_relay_shutters"),
                 QStringLiteral("1|2|3|4\n1|9|3|4"));
        // Curtain 41 does have a row, but of type 3, so the read takes neither its name nor its
        // room.
        QCOMPARE(page->pairName(0)->text(), QString());
        QCOMPARE(page->pairRoom(0)->currentText(), QStringLiteral("N/A"));

        // A ticked pair in a room needs its name.
        PageFixture::pick(page->pairRoom(0), 1);
        said.clear();
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        // 41 is the curtain number of pair 1. The check comes before the first write: the device
        // has received nothing.
        QCOMPARE(messages(said), QStringList{QStringLiteral("The motor name of channel no.41 can not be empty!")});
        QVERIFY(BusPeer::contents(*device, 0xDC25).isEmpty());

        // Quotes, an apostrophe and a semicolon in the name must reach the table as plain text and
        // come back unchanged on the next read.
        PageFixture::typeInto(page->pairName(0), QStringLiteral("Salon \"blind\"'; drop table x"));
        said.clear();
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        QCOMPARE(BusPeer::contents(*device, 0xDC25), QList<QByteArray>{hex("010a00")});
        // The row standing at curtain 41 becomes the pair's, keeping its id.
        QCOMPARE(rows("select curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,switch_no_2,"
                      "switch_no_3,icon_name,room_id from tbl_project_curtain where device_id=2 order by switch_no"),
                 QStringLiteral("2|2|Salon \"blind\"'; drop table x|1|2|41||||5\n1|2|Old|1|2|42||||5"));
        // Pair 1 brings in relays 1 and 2. The row of relays 3 and 4 stays although pair 2 is off,
        // and so does the row of device 9.
        QCOMPARE(rows("select subnet_id,device_id,close,open from tbl_project_relay_shutters "
                      "order by device_id,close"),
                 QStringLiteral("1|2|1|2\n1|2|3|4\n1|9|3|4"));

        // Read back: the row gives name and room.
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->pairName(0)->text(), QStringLiteral("Salon \"blind\"'; drop table x"));
        QCOMPARE(page->pairRoom(0)->currentText(), QStringLiteral("Hall"));

        // The pair's curtain is driven through the module's curtain number:
        // panels find it among the motors with position feedback, not among
        // the relays/shutters curtains.
        CurtainSearchDlg motors;
        // Type 2 is the type the page has just written. The dialog must find the curtain under it
        // and return subnet 1, device 2 and curtain 41.
        motors.curtainType = 2;
        motors.loadRooms();
        motors.curtainList()->QComboBox::setCurrentIndex(
            motors.curtainList()->findText(QStringLiteral("Salon \"blind\"'; drop table x")));
        motors.pushButtonOk_clicked();
        QCOMPARE(QVector<int>({motors.subnetId, motors.deviceId, motors.switchNo}), QVector<int>({1, 2, 41}));
        CurtainRelaysShuttersDlg shutters;
        shutters.loadChoices();
        QCOMPARE(shutters.shutterList()->count(), 0);

        // A refused save touches no row.
        device->setReply(0xDC25, hex("f5"));
        page->pairBox(0)->QCheckBox::setChecked(false);
        said.clear();
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Failed To Save Motor Config!")});
        // Pair 1 was unticked, which would have removed its row after a good save. Both rows
        // remain because the tables are written only after the device has accepted the record.
        QCOMPARE(rows("select count(*) from tbl_project_curtain where device_id=2"), QStringLiteral("2"));
    }

    // Rows as the app editor leaves them (ids and curtain numbers not the
    // lowest free, its icon, reverse, percentage and a mood naming the
    // curtain) stay byte for byte through a read and an untouched Save; a
    // touched room or name changes only that column of the row, in place;
    // the user's own "N/A" takes the curtain out.
    void projectRowsKeptInPlace_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QByteArray>("motor");
        QTest::addColumn<QByteArray>("ac");
        // Pair 1 (curtain 41, relays 1 and 2) enabled, 10 s; the others not.
        QTest::newRow("0") << 0 << 424 << "Kez V4.10" << hex("010a00") << QByteArray();
        QTest::newRow("3") << 3 << 428 << "Kez V4.10" << hex("010a000000") << QByteArray();
        // 00 01 is the mask with pair 1 on, high byte first; 0a is its time and nine zero times
        // follow.
        QTest::newRow("5: two mask bytes") << 5 << 32813 << "Kez V1.31" << hex("00010a000000000000000000")
                                           << hex("0000000000010a0b0c0d0e");
    }

    void projectRowsKeptInPlace()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QByteArray, motor);
        QFETCH(QByteArray, ac);
        // The values are chosen so that they differ from those of a new row: icon 05 instead of
        // 01, percentage 40 instead of 0, curtain id 9 instead of 1. Writing the row anew instead
        // of changing it would show in these columns.
        QVERIFY(seedCurtains("(7,9,2,'Lounge',1,2,41,0,0,'curtain_05',1,40,3,'v2','t9',1,5)"));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_relay_shutters(id,subnet_id,device_id,close,open) values(6,1,2,1,2)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_mood_curtain_status(id,mood_id,curtain_id,curtain_type,subnet_id,device_id,"
            "switch_no,percentage,room_id) values(3,2,9,2,1,2,41,40,5)")));
        // The dump holds every row of the tables whose names start with tbl_project, so one
        // comparison notices a change in any of them.
        const QString seeded = rows(".dump tbl_project%");
        const char *curtain = "select id,curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,"
                              "switch_no_2,switch_no_3,icon_name,reverse_control,percentage,original_type,version,"
                              "tuya_id,connect_stop,room_id from tbl_project_curtain";

        module(type, firmware.toLatin1().constData(), motor, ac);
        auto page = readPage(member, type);
        QVERIFY(page);
        // Reading the device must not write to the project.
        QCOMPARE(rows(".dump tbl_project%"), seeded);
        QCOMPARE(page->pairName(0)->text(), QStringLiteral("Lounge"));
        QCOMPARE(page->pairRoom(0)->currentText(), QStringLiteral("Hall"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        QCOMPARE(rows(".dump tbl_project%"), seeded);

        PageFixture::pick(page->pairRoom(0), page->pairRoom(0)->findText(QStringLiteral("Den")));
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        // Only the last column has changed, from room 5 to room 8.
        QCOMPARE(rows(curtain), QStringLiteral("7|9|2|Lounge|1|2|41|0|0|curtain_05|1|40|3|v2|t9|1|8"));
        PageFixture::typeInto(page->pairName(0), QStringLiteral("Lounge west"));
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(rows(curtain), QStringLiteral("7|9|2|Lounge west|1|2|41|0|0|curtain_05|1|40|3|v2|t9|1|8"));
        QCOMPARE(rows("select id,subnet_id,device_id,close,open from tbl_project_relay_shutters"),
                 QStringLiteral("6|1|2|1|2"));
        QCOMPARE(rows("select id,mood_id,curtain_id,switch_no from tbl_project_mood_curtain_status"),
                 QStringLiteral("3|2|9|41"));
        // The spy has not been cleared since it was made, so it holds one message for each of the
        // three saves so far.
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!", "Success!"}));

        PageFixture::pick(page->pairRoom(0), page->pairRoom(0)->findText(QStringLiteral("N/A")));
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(rows("select count(*) from tbl_project_curtain"), QStringLiteral("0"));
        // "N/A" removes the curtain row only. The pair is still ticked, so its relays stay listed,
        // under their old id 6.
        QCOMPARE(rows("select id from tbl_project_relay_shutters"), QStringLiteral("6"));

        // A room again: the missing row comes in with the starting values.
        PageFixture::pick(page->pairRoom(0), page->pairRoom(0)->findText(QStringLiteral("Hall")));
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        // The table was empty, so the new curtain id is 1 and the icon, percentage and other
        // columns have their starting values. The name still stands in the editor and is written
        // again.
        QCOMPARE(rows("select curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,switch_no_2,"
                      "switch_no_3,icon_name,reverse_control,percentage,original_type,version,tuya_id,connect_stop,"
                      "room_id from tbl_project_curtain"),
                 QStringLiteral("1|2|Lounge west|1|2|41|0|0|curtain_01|0|0|0|||0|5"));
    }

    // Pairs the device reads enabled whose relays the project does not list
    // (nor their curtains): an untouched Save sends the record as read and
    // leaves every project table as it was; the user's own tick of pair 2
    // (taken back and given again) lists that pair's relays alone.
    void enabledPairsTheProjectLacks_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("motor");
        // Subnet, device, close and open of the one row that appears once the user has ticked pair
        // 2 himself.
        QTest::addColumn<QString>("secondPair");
        // Pairs 1 and 2 enabled, 10 and 11 s.
        QTest::newRow("0") << 0 << 424 << hex("030a0b") << "1|2|3|4";
        // Relay 1 is channel 71; two mask bytes, high first.
        QTest::newRow("7") << 7 << 33102 << hex("00030a0b0000") << "1|2|73|74";
    }

    void enabledPairsTheProjectLacks()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QByteArray, motor);
        QFETCH(QString, secondPair);
        // A row of another device with a high id. The final query sorts by id and expects this row
        // first, so the new row must get an id above 810.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_relay_shutters(id,subnet_id,device_id,close,open) values(810,1,9,1,2)")));
        const QString seeded = rows(".dump tbl_project%");
        module(type, "Kez V4.10", motor);
        auto page = readPage(member, type);
        QVERIFY(page);
        QVERIFY(page->pairBox(0)->isChecked() && page->pairBox(1)->isChecked());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        QCOMPARE(BusPeer::contents(*device, 0xDC25), QList<QByteArray>{motor});
        QCOMPARE(rows(".dump tbl_project%"), seeded);

        // Two clicks leave the box ticked as before, but the tick is now the user's own, and that
        // is what lets the save list the relays. Pair 1 was not touched and stays unlisted.
        PageFixture::clickBox(page->pairBox(1));
        PageFixture::clickBox(page->pairBox(1));
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QCOMPARE(rows("select subnet_id,device_id,close,open from tbl_project_relay_shutters order by id"),
                 QStringLiteral("1|9|1|2\n") + secondPair);
        // No room or name was chosen, so no curtain row is made, although the relays of pair 2 are
        // now listed.
        QCOMPARE(rows("select count(*) from tbl_project_curtain"), QStringLiteral("0"));
    }

    // A pair the device reads disabled keeps the app editor's rows through
    // the read and an untouched Save; the user's untick of a pair, saved,
    // takes that pair's rows out and leaves the other's.
    void disabledPairKeepsItsRows()
    {
        QVERIFY(seedCurtains("(7,9,2,'Lounge',1,2,41,0,0,'curtain_05',1,40,3,'v2','t9',1,5),"
                             "(8,900,2,'Bay',1,2,42,0,0,'curtain_07',0,60,3,'v2','t8',1,8)"));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_relay_shutters(id,subnet_id,device_id,close,open) values(6,1,2,1,2),(16,1,2,3,4)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_mood_curtain_status(id,mood_id,curtain_id,curtain_type,subnet_id,device_id,"
            "switch_no,percentage,room_id) values(4,2,900,2,1,2,42,60,8)")));
        const QString seeded = rows(".dump tbl_project%");
        // Pair 1 enabled, 10 s; pair 2 disabled.
        module(424, "Kez V4.10", hex("010a00"));
        auto page = readPage(0, 424);
        QVERIFY(page);
        QVERIFY(!page->pairBox(1)->isChecked());
        QCOMPARE(rows(".dump tbl_project%"), seeded);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        // Pair 2 is off on the device and stays off; having rows in the project does not enable
        // it.
        QCOMPARE(BusPeer::contents(*device, 0xDC25), QList<QByteArray>{hex("010a00")});
        QCOMPARE(rows(".dump tbl_project%"), seeded);

        PageFixture::clickBox(page->pairBox(0));
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        // The requests were not cleared between the saves, so index 1 is the second record. The
        // mask bit is gone while the running time 0a is kept.
        QCOMPARE(BusPeer::contents(*device, 0xDC25).value(1), hex("000a00"));
        QCOMPARE(rows("select id,curtain_id,switch_no,curtain_remark,icon_name from tbl_project_curtain"),
                 QStringLiteral("8|900|42|Bay|curtain_07"));
        QCOMPARE(rows("select id,close,open from tbl_project_relay_shutters"), QStringLiteral("16|3|4"));
    }

    // Pair 1's curtain in its room and the app editor's homepage tile of it
    // (room 0, its own id and curtain id): the page shows and edits the room
    // curtain; its name typed, its room picked and the pair unticked, each
    // saved, leave the tile as it stands.
    void homepageTileOfAPairKept()
    {
        // Both rows have the same subnet, device, type and curtain number 41; only the room tells
        // them apart. The tile has the lower id, so a search that ignored the room could come upon
        // it first.
        QVERIFY(seedCurtains("(5,8,2,'Tile',1,2,41,0,0,'curtain_09',0,70,3,'v2','t7',0,0),"
                             "(7,9,2,'Lounge',1,2,41,0,0,'curtain_05',1,40,3,'v2','t9',1,5)"));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_relay_shutters(id,subnet_id,device_id,close,open) values(6,1,2,1,2)")));
        const char *curtains = "select id,curtain_id,curtain_remark,switch_no,icon_name,room_id from tbl_project_curtain "
                               "order by id";
        const QString tile = QStringLiteral("5|8|Tile|41|curtain_09|0");
        module(424, "Kez V4.10", hex("010a00"));
        auto page = readPage(0, 424);
        QVERIFY(page);
        QCOMPARE(page->pairName(0)->text(), QStringLiteral("Lounge"));
        QCOMPARE(page->pairRoom(0)->currentText(), QStringLiteral("Hall"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::typeInto(page->pairName(0), QStringLiteral("Lounge west"));
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(rows(curtains), tile + QStringLiteral("\n7|9|Lounge west|41|curtain_05|5"));
        PageFixture::pick(page->pairRoom(0), page->pairRoom(0)->findText(QStringLiteral("Den")));
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(rows(curtains), tile + QStringLiteral("\n7|9|Lounge west|41|curtain_05|8"));
        PageFixture::clickBox(page->pairBox(0));
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        // The untick removed row 7 and nothing else; the tile with room 0 is left exactly as
        // seeded.
        QCOMPARE(rows(curtains), tile);
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!", "Success!"}));
    }

    // CombinationTemplate7 (curtains 81 to 84, pair 1 on relays 71 and 72,
    // pair 3 on 75 and 76), pairs 1 and 3 enabled, with two rows of pair 1
    // (two room curtains, or its relays listed twice) as no page writes
    // them: a Save is checked over the rows it writes alone. The untouched
    // Save and pair 3's name typed go through and leave both rows; a Save
    // that writes pair 1's rows sends nothing and names them.
    void doubledRowsOfAPair_data()
    {
        QTest::addColumn<QString>("doubled");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("message");
        for (const char *doubled : {"curtain", "shutter"}) {
            QTest::addRow("%s, untouched", doubled) << doubled << "" << "Success!";
            QTest::addRow("%s, pair 3's name", doubled) << doubled << "pair 3" << "Success!";
        }
        // The message names the ids of the rows that stand for the same curtain, 7 and 8. In the
        // shutter case below it names 6 and 16, the two rows for relays 71 and 72.
        QTest::newRow("curtain, pair 1's name")
            << "curtain" << "pair 1" << "Nothing was saved: the project holds tbl_project_curtain rows 7, 8 of one thing.";
        QTest::newRow("shutter, pair 1's name")
            << "shutter" << "pair 1"
            << "Nothing was saved: the project holds tbl_project_relay_shutters rows 6, 16 of one thing.";
    }

    void doubledRowsOfAPair()
    {
        QFETCH(QString, doubled);
        QFETCH(QString, edit);
        QFETCH(QString, message);
        const bool curtains = doubled == QLatin1String("curtain");
        // The curtain case has rows 7 and 8 both at curtain 81, in two rooms. The shutter case has
        // one curtain row for each pair, and there the doubling lies in the relay rows.
        QVERIFY(seedCurtains(curtains ? "(7,9,2,'Lounge',1,2,81,0,0,'curtain_05',1,40,3,'v2','t9',1,5),"
                                        "(8,10,2,'Lounge too',1,2,81,0,0,'curtain_06',0,50,3,'v2','t8',1,8),"
                                        "(12,14,2,'Bay',1,2,83,0,0,'curtain_07',0,60,3,'v2','t7',1,5)"
                                      : "(7,9,2,'Lounge',1,2,81,0,0,'curtain_05',1,40,3,'v2','t9',1,5),"
                                        "(12,14,2,'Bay',1,2,83,0,0,'curtain_07',0,60,3,'v2','t7',1,5)"));
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_relay_shutters(id,subnet_id,device_id,close,open) values")
            + (curtains ? QStringLiteral("(6,1,2,71,72),(26,1,2,75,76)")
                        : QStringLiteral("(6,1,2,71,72),(16,1,2,71,72),(26,1,2,75,76)"))));
        const QString seeded = rows(".dump tbl_project%");
        const char *curtainRows = "select id,curtain_remark,switch_no,room_id from tbl_project_curtain order by id";
        const QString curtainsSeeded = rows(curtainRows);
        // Pairs 1 and 3 enabled, 10 and 11 s; two mask bytes, high first.
        const QByteArray motor = hex("00050a000b00");
        module(33102, "Kez V4.10", motor);
        auto page = readPage(7, 33102);
        QVERIFY(page);
        QCOMPARE(page->pairName(0)->text(), QStringLiteral("Lounge"));
        QCOMPARE(page->pairName(2)->text(), QStringLiteral("Bay"));
        if (edit == QLatin1String("pair 1"))
            PageFixture::typeInto(page->pairName(0), QStringLiteral("Lounge west"));
        if (edit == QLatin1String("pair 3"))
            PageFixture::typeInto(page->pairName(2), QStringLiteral("Bay west"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{message});
        // When the save is refused, nothing has gone to the device either: the rows are checked
        // before the first write.
        QCOMPARE(BusPeer::contents(*device, 0xDC25),
                 message == QLatin1String("Success!") ? QList<QByteArray>{motor} : QList<QByteArray>());
        if (edit == QLatin1String("pair 3")) {
            // The expected text is the seeded one with a single name changed, so both doubled rows
            // of pair 1 have to be there unaltered.
            QCOMPARE(rows(curtainRows), QString(curtainsSeeded).replace(QStringLiteral("Bay|"), QStringLiteral("Bay west|")));
            // In this query the curtain number stands between two bars, so "|81|" counts the rows
            // of pair 1: two in the curtain case, one in the shutter case.
            QCOMPARE(rows(curtainRows).count(QStringLiteral("|81|")), curtains ? 2 : 1);
            QCOMPARE(rows("select id,close,open from tbl_project_relay_shutters order by id"),
                     curtains ? QStringLiteral("6|71|72\n26|75|76") : QStringLiteral("6|71|72\n16|71|72\n26|75|76"));
        } else {
            // This covers the untouched Save, which succeeds, and the refused one; neither may
            // change a row.
            QCOMPARE(rows(".dump tbl_project%"), seeded);
        }
    }

    // A room the list cannot show reads as "N/A": an untouched Save leaves
    // the row alone.
    void projectRowOfAnUnlistedRoomKept()
    {
        // Room 66 is not among the rooms 5 and 8 of the project.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain(id,curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,"
            "icon_name,room_id) values(7,9,2,'Lounge',1,2,41,'curtain_05',66)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_relay_shutters(id,subnet_id,device_id,close,open) values(6,1,2,1,2)")));
        const QString seeded = rows(".dump tbl_project%");
        module(424, "Kez V4.10", hex("010a00"));
        auto page = readPage(0, 424);
        QVERIFY(page);
        QCOMPARE(page->pairRoom(0)->currentText(), QStringLiteral("N/A"));
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        // The list shows "N/A", but the user did not choose it. An "N/A" picked by hand would have
        // removed the curtain row, as projectRowsKeptInPlace() shows.
        QCOMPARE(rows(".dump tbl_project%"), seeded);
    }

    // Every type whose tab set names a combination page gets the real page.
    void combinationTabsOpenAsRealPages()
    {
        // The registry has to be filled before create() can find a page by its class name.
        registerKnownPages();
        QMap<QString, QList<int>> types;
        for (const ExpectedTabSets::Set &set : ExpectedTabSets::all()) {
            for (const ExpectedTabSets::Tab &tab : set.tabs) {
                const QString name = QString::fromLatin1(tab.pageClass);
                if (!name.startsWith(QLatin1String("CombinationTemplate")))
                    continue;
                types[name] << set.type;
                // The page gets no parent, so the unique_ptr is its only owner and deletes it at
                // the end of each round.
                std::unique_ptr<MyDialog> page(PageRegistry::create(name, nullptr));
                // The cast gives null for a page of any other class, so a tab that opens as
                // something else fails here with its name.
                QVERIFY2(qobject_cast<CombinationPage *>(page.get()), qPrintable(name));
                QCOMPARE(page->objectName(), name);
            }
        }
        // This fixes the types for each page and their order in the list. A combination tab added
        // to or dropped from the expected sets makes the comparison fail, even if its page opens
        // well.
        const QMap<QString, QList<int>> expected{
            {"CombinationTemplate0", {424}},   {"CombinationTemplate1", {7098}},
            {"CombinationTemplate2", {426, 7099}}, {"CombinationTemplate3", {428}},
            {"CombinationTemplate4", {440}},   {"CombinationTemplate5", {32813}},
            {"CombinationTemplate6", {32811}}, {"CombinationTemplate7", {33102}}};
        QCOMPARE(types, expected);
    }
};

// The moc output is included below because the class with Q_OBJECT is declared in a .cpp file;
// without it the meta-object code would be missing at link time.
QTEST_MAIN(TestCombinationPages)
#include "tst_combinationpages.moc"
