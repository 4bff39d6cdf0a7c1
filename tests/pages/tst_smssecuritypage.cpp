// The SMS security module's General page against the simulated device: the
// lock read before the comment, the information text from 1.24, the
// voltages, the arming codes the page cannot show going back as read, and
// the module's project rows.
#include "arminggeneralpage.h"
#include "broadcastsocket.h"
#include "busrequests.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "workingschema.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QComboBox>
#include <QtTest>

#include <map>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace BusRequests;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// Slots 1 to 3 of arming with the codes 4, 3 and 8, then the disarming half
// with bits 4 to 7 set in its first flags.
const QByteArray arming = hex("01061e04" "00000003" "01171e08" "010700f3" "00000000" "01120001");

} // namespace

class TestSmsSecurityPage : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    std::map<int, QByteArray> replies2024;

    QStringList asked() const
    {
        QStringList names;
        for (const QByteArray &datagram : device->requests()) {
            QString name = QString::asprintf("%04X", operationOf(datagram));
            const QByteArray content = contentOf(datagram);
            if (operationOf(datagram) == 0x2024 || operationOf(datagram) == 0x201C)
                name += QString::asprintf("/%02X", uchar(content.at(0)));
            names << name;
        }
        return names;
    }

    std::unique_ptr<GeneralTemplate55> readPage()
    {
        auto page = std::make_unique<GeneralTemplate55>();
        page->setDeviceContext(1, 2, 32935, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->resize(1000, 900);
        page->show();
        page->refresh();
        waitIdle(page.get());
        return page;
    }

    QLabel *informationText(GeneralTemplate55 *page) const
    {
        return page->informationBlock().widgetAs<QLabel>(0);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 32935, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.24"));
        device->setReply(0x000E, QByteArray("Alarm"));
        device->setReply(0xF003, hex("0102030405060708"));
        device->setReply(0x201C, hex("1400"));
        device->setReply(0x010E, hex("01") + arming);
        device->setReply(0x0110, hex("f8"));
        replies2024.clear();
        replies2024[0x88] = hex("88f8 41480000 41400000");
        replies2024[0x68] = hex("6806f8") + QByteArray("Zone 1 open") + hex("ffffff");
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const int sub = uchar(request.at(25));
            return replies2024.count(sub) ? replies2024[sub] : request.mid(25, 1);
        });
    }

    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // Job 1: the lock right after the firmware; the information from 1.24.
    void readJobAndInformationGate_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("information");
        QTest::newRow("1.23") << QByteArray("Kez V1.23") << false;
        QTest::newRow("1.24") << QByteArray("Kez V1.24") << true;
    }

    void readJobAndInformationGate()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(bool, information);
        device->setReply(0xEFFD, firmware);
        auto page = std::make_unique<GeneralTemplate55>();
        page->setDeviceContext(1, 2, 32935, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        QVERIFY(!page->informationBlock().group()->isVisible());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QStringList expected{"EFFD", "201C/14", "000E", "F003", "010E", "2024/88"};
        if (information)
            expected << "2024/68";
        QCOMPARE(asked(), expected);
        QVERIFY(said.isEmpty());
        QCOMPARE(page->informationBlock().group()->isVisible(), information);
        QCOMPARE(informationText(page.get())->text(), information ? QStringLiteral("Zone 1 open") : QString());
        device->clearRequests();
        page->informationBlock().readButtonWidget()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(asked(), information ? QStringList{"2024/68"} : QStringList());
    }

    // The information text: 0xFF fill and what follows a zero byte are not
    // shown, markup is shown as it came; a refusal says so.
    void informationText_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("0xFF fill") << hex("6806f8 4869 ffff") << "Hi" << QStringList();
        QTest::newRow("ended by zero") << hex("6806f8 4869 00 5a5a") << "Hi" << QStringList();
        QTest::newRow("markup") << hex("6806f8 3c623e413c2f623e") << "<b>A</b>" << QStringList();
        QTest::newRow("no text") << hex("6806f8") << "" << QStringList();
        QTest::newRow("refused") << hex("6806f5") << "" << QStringList{"Failed To Get Information!"};
    }

    void informationText()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        QFETCH(QStringList, said);
        replies2024[0x68] = reply;
        auto page = std::make_unique<GeneralTemplate55>();
        page->setDeviceContext(1, 2, 32935, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        QSignalSpy messagesSaid(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(messagesSaid), said);
        QCOMPARE(informationText(page.get())->text(), shown);
        QCOMPARE(informationText(page.get())->textFormat(), Qt::PlainText);
    }

    void voltages()
    {
        auto page = readPage();
        QStringList shown;
        for (QLabel *label : PageFixture::group(page.get(), QStringLiteral("Voltage Parameters"))->findChildren<QLabel *>())
            shown << label->text();
        QVERIFY(shown.contains(QStringLiteral("12.50(V)")));
        QVERIFY(shown.contains(QStringLiteral("12.00(V)")));
    }

    // Untouched, every slot goes back as read: codes 4 and 8, and 3 (shown
    // as "Away"); the disarming half as read. "Night" picked sends its code;
    // "Away" picked back after that save sends the code of "Away".
    void armingCodesGoBack()
    {
        auto page = readPage();
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::button(page.get(), QStringLiteral("Arming Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x0110),
                 QList<QByteArray>{hex("01" "01061e04" "00000003" "01171e08" "010700f3" "00000000" "01120001")});
        // Slot 2 to "Night", saved; then back to "Away", what it showed as
        // read, after that save.
        auto *grid = PageFixture::group(page.get(), QStringLiteral("Arming Setting"));
        const auto slotTwo = [grid](const QString &text) {
            QList<QRadioButton *> found;
            for (QRadioButton *radio : grid->findChildren<QRadioButton *>()) {
                if (radio->text() == text)
                    found << radio;
            }
            return found.value(1);
        };
        for (const auto &choice : {std::make_pair("Night", "00000002"), std::make_pair("Away", "00000001")}) {
            QVERIFY(slotTwo(QString::fromLatin1(choice.first)));
            slotTwo(QString::fromLatin1(choice.first))->click();
            device->clearRequests();
            PageFixture::button(page.get(), QStringLiteral("Arming Setting"))->click();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(sent(device, 0x0110),
                     QList<QByteArray>{hex("01" "01061e04") + hex(choice.second)
                                       + hex("01171e08" "010700f3" "00000000" "01120001")});
        }
    }

    // Each value of the half shown by itself: one the user touched goes out
    // as the code of what its row shows, also ticked, picked or stepped back
    // to it; one left alone (an edit of the other half included) as held.
    // Read: slot 1 enabled as 5a, slot 2 mode 3 (shown "Away"), slot 3 at
    // 24:00 (the edit keeps 00:00); disarming slot 1 enabled, bits f3.
    void armingAsHeld_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QByteArray>("content");
        const QByteArray armingHalf = hex("5a061e04" "00000003" "01180008");
        const QByteArray disarmingHalf = hex("010700f3" "00000000" "01120001");
        QTest::newRow("untouched") << 0 << hex("01") + armingHalf + disarmingHalf;
        QTest::newRow("enable ticked twice") << 1 << hex("01" "01061e04" "00000003" "01180008") + disarmingHalf;
        QTest::newRow("Away picked away and back")
            << 2 << hex("01" "5a061e04" "00000001" "01180008") + disarmingHalf;
        QTest::newRow("time stepped up and down") << 3 << hex("01" "5a061e04" "00000003" "01000008") + disarmingHalf;
        QTest::newRow("Away bit ticked twice") << 4 << hex("01") + armingHalf + hex("01070003" "00000000" "01120001");
        QTest::newRow("enable ticked, then the other half shown")
            << 5 << hex("01") + armingHalf + disarmingHalf;
    }

    void armingAsHeld()
    {
        QFETCH(int, edit);
        device->setReply(0x010E, hex("01" "5a061e04" "00000003" "01180008" "010700f3" "00000000" "01120001"));
        auto page = readPage();
        QGroupBox *grid = PageFixture::group(page.get(), QStringLiteral("Arming Setting"));
        auto *mode = grid->findChild<QComboBox *>();
        const QList<ThreadCheckBox *> boxes = grid->findChildren<ThreadCheckBox *>();
        // Each row: its enable box, then the four mode bits.
        QCOMPARE(boxes.size(), 15);
        QList<QRadioButton *> radios;
        for (QRadioButton *radio : grid->findChildren<QRadioButton *>())
            radios << radio;
        // Each row: "Away", "Night", then the two never shown.
        QCOMPARE(radios.size(), 12);
        const QList<QTimeEdit *> times = grid->findChildren<QTimeEdit *>();
        QCOMPARE(times.size(), 3);
        // A person's two clicks on a box: it shows what it showed.
        const auto tickTwice = [](QAbstractButton *box) {
            const bool was = box->isChecked();
            PageFixture::clickBox(box);
            PageFixture::clickBox(box);
            return box->isChecked() == was;
        };
        switch (edit) {
        case 1:
            QVERIFY(boxes.at(0)->isChecked());
            QVERIFY(tickTwice(boxes.at(0)));
            break;
        case 2:
            QVERIFY(radios.at(4)->isChecked());
            PageFixture::clickBox(radios.at(5));
            PageFixture::clickBox(radios.at(4));
            QVERIFY(radios.at(4)->isChecked());
            break;
        case 3:
            QCOMPARE(times.at(2)->time(), QTime(0, 0));
            PageFixture::step(times.at(2), 1);
            PageFixture::step(times.at(2), -1);
            QCOMPARE(times.at(2)->time(), QTime(0, 0));
            break;
        case 4:
            PageFixture::pick(mode, 1);
            QVERIFY(boxes.at(1)->isChecked());
            QVERIFY(tickTwice(boxes.at(1)));
            break;
        case 5:
            PageFixture::clickBox(boxes.at(0));
            PageFixture::pick(mode, 1);
            break;
        default:
            break;
        }
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::button(page.get(), QStringLiteral("Arming Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QFETCH(QByteArray, content);
        QCOMPARE(sent(device, 0x0110).value(0).toHex(), content.toHex());
    }

    // The comment save makes the module the homepage's security module in a
    // homepage row of its own (area 1, the default PINs): the row of the
    // module that stood there goes, never relabelled as this one's, and the
    // Save names it; a command target under its remark; its row in another
    // room neither ticks the box nor goes.
    void projectRows()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_security(room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd) "
            "values(0,1,9,1,1111,2222),(4,1,2,2,4321,8765)")));
        auto page = readPage();
        auto *homepage = page->findChildren<ThreadCheckBox *>().at(1);
        QCOMPARE(homepage->text(), QStringLiteral("Add To Homepage"));
        QVERIFY(!homepage->isChecked());
        if (!homepage->isChecked())
            PageFixture::clickBox(homepage);
        QCOMPARE(PageFixture::saveComment(page.get(), QStringLiteral("Door's alarm")),
                 (QStringList{"The security module 1-9 gave up the homepage.", "Success!"}));
        const QString security = QStringLiteral(
            "select room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd from tbl_project_security order by room_id");
        QCOMPARE(PageFixture::sqliteRows(security), QStringLiteral("0|1|2|1|7360|3916\n4|1|2|2|4321|8765"));
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral(
                     "select security_id,remark,subnet_id,device_id from tbl_project_security_easy_command")),
                 QStringLiteral("1|Door's alarm|1|2"));
        // Off the homepage again: only the homepage row goes.
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(homepage->isChecked());
        if (homepage->isChecked())
            PageFixture::clickBox(homepage);
        QCOMPARE(PageFixture::saveComment(page.get(), QStringLiteral("Door's alarm")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(security), QStringLiteral("4|1|2|2|4321|8765"));
    }
};

QTEST_MAIN(TestSmsSecurityPage)
#include "tst_smssecuritypage.moc"
