// The KNX gateway's and the audio matrix player's General pages against the
// simulated device: the feedback range following the control range, the AC
// settings of the chosen AC and what its saves say; the player's zone types,
// its volume and the zones' rooms in the project.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "globals.h"
#include "knxgeneralpage.h"
#include "audiomatrixgeneralpage.h"
#include "cppsqlite3db.h"
#include "workingschema.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <map>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace BusRequests;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

const QByteArray rangeReply = hex("3e 09 0001020f0703 09 0a01020f0703 09 000000010000 09 020000020000 09 030000031f00");

QByteArray acRecord(const char *head)
{
    return hex(head) + hex("010203 040506 070001 000203 010101 020202");
}

} // namespace

class TestKnxAudioPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // Replies of 0x2024 by sub-command.
    std::map<int, std::function<QByteArray(const QByteArray &content)>> replies;

    std::unique_ptr<GeneralTemplate51> readKnx()
    {
        auto page = std::make_unique<GeneralTemplate51>();
        page->setDeviceContext(1, 2, 32865, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->resize(1200, 900);
        page->show();
        page->refresh();
        waitIdle(page.get());
        return page;
    }

    QLineEdit *rangeEdit(GeneralTemplate51 *page, int index) const
    {
        return page->rangeBlock().widgetAs<QLineEdit>(index);
    }

private slots:
    std::unique_ptr<GeneralTemplate52> readPlayer()
    {
        auto page = std::make_unique<GeneralTemplate52>();
        page->setDeviceContext(1, 2, 32891, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->resize(1000, 900);
        page->show();
        page->refresh();
        waitIdle(page.get());
        return page;
    }

    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(PageFixture::projectRooms({{5, QStringLiteral("Hall")}, {6, QStringLiteral("Kitchen")}}));
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 32865, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.01"));
        device->setReply(0x000E, QByteArray("KNX"));
        device->setReply(0xF003, hex("0102030405060708"));
        replies.clear();
        replies[0x3E] = [](const QByteArray &) { return rangeReply; };
        replies[0x3F] = [](const QByteArray &) { return hex("3ff8"); };
        replies[0x44] = [](const QByteArray &content) {
            return hex("44") + content.mid(1, 1) + acRecord("0100 0105");
        };
        replies[0x45] = [](const QByteArray &content) { return hex("45") + content.mid(1, 1) + hex("f8"); };
        replies[0x84] = [](const QByteArray &) { return hex("84f8 04 01010202"); };
        replies[0x85] = [](const QByteArray &) { return hex("85f8"); };
        replies[0xA0] = [](const QByteArray &) { return hex("a0f8 00 32"); };
        replies[0xA1] = [](const QByteArray &) { return hex("a1f8"); };
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            const auto found = replies.find(uchar(content.at(0)));
            return found == replies.end() ? content.left(1) : found->second(content);
        });
    }

    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // Typed into a control-range field (keys: a read's fill is no typing
    // and is never capped): what it shows and what its feedback twin shows;
    // the other ranges mirror nothing.
    void feedbackFollowsControl_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("twin");   // the field 6 further on
        QTest::newRow("start main 25") << 0 << "25" << "21" << "31";
        QTest::newRow("start main 3") << 0 << "3" << "3" << "13";
        QTest::newRow("start main emptied") << 0 << "" << "" << "10";
        QTest::newRow("end middle 5") << 4 << "5" << "5" << "5";
        QTest::newRow("end middle 9") << 4 << "9" << "7" << "7";
        QTest::newRow("start sub 300") << 2 << "300" << "255" << "255";
        QTest::newRow("relay start main") << 12 << "4" << "4" << "2";
    }

    void feedbackFollowsControl()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, twin);
        auto page = readKnx();
        QCOMPARE(rangeEdit(page.get(), 6)->text(), QStringLiteral("10"));
        PageFixture::typeInto(rangeEdit(page.get(), field), typed);
        QCOMPARE(rangeEdit(page.get(), field)->text(), shown);
        QCOMPARE(rangeEdit(page.get(), field + 6)->text(), twin);
        QVERIFY(!rangeEdit(page.get(), 6)->isEnabled());
    }

    // The save carries the indexes 0 to 4 whatever the read brought there.
    void rangeSave_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("said");
        QTest::newRow("taken") << hex("3ff8") << "Success!";
        QTest::newRow("refused") << hex("3ff5") << "Failed To Save Address Range Setting!";
        QTest::newRow("no reply") << QByteArray() << "Save Address Range Setting (Time Out)!";
    }

    void rangeSave()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, said);
        auto page = readKnx();
        replies[0x3F] = [reply](const QByteArray &) { return reply.isEmpty() ? hex("3e") : reply; };
        PageFixture::typeInto(rangeEdit(page.get(), 0), QStringLiteral("2"));
        device->clearRequests();
        QSignalSpy messagesSaid(page.get(), &MyDialog::signalsMessage);
        page->rangeBlock().saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(messagesSaid), QStringList{said});
        // The untouched values go back as read, also those the edits cannot show.
        QCOMPARE(sent(device, 0x2024).value(0).toHex(),
                 QByteArray("3f000201020f0703010c01020f0703020000000100000302000002000004030000031f00"));
    }

    // The enable byte decides whether the AC's widgets can be changed; any
    // method other than 0 is "LEARN IR".
    void acRecordShown_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("learn");
        QTest::newRow("off, LEARN IR") << hex("0001 0105") << false << true;
        // A method no button names is said as read: "LEARN IR" is not ticked.
        QTest::newRow("off, method 5") << hex("0005 0105") << false << false;
        QTest::newRow("on, HVAC") << hex("0100 0105") << true << false;
    }

    void acRecordShown()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, enabled);
        QFETCH(bool, learn);
        replies[0x44] = [head](const QByteArray &content) {
            return hex("44") + content.mid(1, 1) + head + hex("010203 040506 070001 000203 010101 020202");
        };
        auto page = readKnx();
        Block &ac = page->acBlock();
        QCOMPARE(ac.widgetAs<QCheckBox>(0)->isChecked(), enabled);
        const QList<QRadioButton *> radios = ac.widget(1)->findChildren<QRadioButton *>();
        QCOMPARE(radios.at(1)->isChecked(), learn);
        QCOMPARE(radios.at(1)->text(), QStringLiteral("LEARN IR"));
        QCOMPARE(ac.widget(1)->isEnabled(), enabled);
        QCOMPARE(ac.widgetAs<QLineEdit>(2)->isEnabled(), enabled);
        QCOMPARE(ac.widgetAs<QLineEdit>(2)->text(), QStringLiteral("1"));
        QCOMPARE(ac.widgetAs<QLineEdit>(21)->text(), QStringLiteral("2"));
    }

    // The sixteenth AC: its read and its save carry number 15.
    void chosenAcIsReadAndSaved_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("said");
        QTest::newRow("taken") << hex("450ff8") << "Success!";
        QTest::newRow("refused") << hex("450ff5") << "Failed To Save AC Setting!";
        // An answer that names another AC answers another request: passed over.
        QTest::newRow("another AC's answer") << hex("4500f8") << "Save AC Setting(Time Out)!";
        QTest::newRow("no reply") << hex("44") << "Save AC Setting(Time Out)!";
    }

    void chosenAcIsReadAndSaved()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, said);
        auto page = readKnx();
        device->clearRequests();
        QComboBox *number = page->acNumber();
        number->setCurrentIndex(15);
        emit number->activated(15);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("440f")});
        replies[0x45] = [reply](const QByteArray &) { return reply; };
        PageFixture::typeInto(page->acBlock().widgetAs<QLineEdit>(4), QString());
        device->clearRequests();
        QSignalSpy messagesSaid(page.get(), &MyDialog::signalsMessage);
        page->acBlock().saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(messagesSaid), QStringList{said});
        QCOMPARE(sent(device, 0x2024).value(0).toHex(),
                 hex("450f 0100 0105 000203 040506 070001 000203 010101 020202").toHex());
    }

    // AC 2 read with "LEARN IR", then AC 1 picked and its read failed: no
    // method is ticked under AC 1, nor any target, and its Save is refused.
    void failedAcShowsNoOtherAcsMethod()
    {
        auto page = readKnx();
        replies[0x44] = [](const QByteArray &content) {
            return hex("44") + content.mid(1, 1) + acRecord(content.at(1) == 1 ? "0101 0105" : "0100 0105");
        };
        QComboBox *number = page->acNumber();
        number->setCurrentIndex(1);
        emit number->activated(1);
        QVERIFY(waitIdle(page.get()));
        Block &ac = page->acBlock();
        const QList<QRadioButton *> radios = ac.widget(1)->findChildren<QRadioButton *>();
        QCOMPARE(radios.at(1)->text(), QStringLiteral("LEARN IR"));
        QVERIFY(radios.at(1)->isChecked());

        device->setSilentWhen(0x2024, [](const QByteArray &content) { return content == hex("4400"); });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        number->setCurrentIndex(0);
        emit number->activated(0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get AC Setting (Time Out)!"});
        for (QRadioButton *radio : radios)
            QVERIFY2(!radio->isChecked(), qPrintable(radio->text()));
        QVERIFY(!ac.widgetAs<QCheckBox>(0)->isChecked());
        QCOMPARE(ac.widgetAs<QLineEdit>(2)->text(), QString());
        said.clear();
        device->clearRequests();
        ac.saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        QVERIFY(device->requests().isEmpty());
    }

    // No target address: refused before any request, also with "Enable" off.
    void acNeedsTarget()
    {
        replies[0x44] = [](const QByteArray &content) {
            return hex("44") + content.mid(1, 1) + acRecord("0000 0105");
        };
        auto page = readKnx();
        page->acBlock().widgetAs<QLineEdit>(3)->setText(QString());
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->acBlock().saveButton()->click();
        QCOMPARE(messages(said), QStringList{"Please input subnet id and device id!"});
        QVERIFY(device->requests().isEmpty());
    }

    // Below 1.01 a change of "AC NO:" reads nothing.
    void acNumberBelowGate()
    {
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        auto page = readKnx();
        device->clearRequests();
        page->acNumber()->setCurrentIndex(3);
        emit page->acNumber()->activated(3);
        QVERIFY(waitIdle(page.get()));
        QVERIFY(device->requests().isEmpty());
    }

    // While a job runs "AC NO:" cannot change, so a save never writes one
    // AC's fields under another's number.
    void acNumberHeldDuringJob()
    {
        auto page = readKnx();
        page->rangeBlock().saveButton()->click();
        QVERIFY(page->isThreadRunning());
        QVERIFY(!page->acNumber()->isEnabled());
        QVERIFY(waitIdle(page.get()));
        QVERIFY(page->acNumber()->isEnabled());
    }

    // The zone bytes of R1, L1, L2, R2 and the type they make.
    void zoneTypes_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QByteArray>("saved");
        const QString z1 = QStringLiteral("Zone 1");
        QTest::newRow("type 1") << hex("84f8 04 01010101") << 0 << QStringList{z1, z1, z1, z1} << hex("8501010101");
        QTest::newRow("type 2") << hex("84f8 04 01010202") << 1
                                << QStringList{z1, z1, "Zone 2", "Zone 2"} << hex("8501010202");
        QTest::newRow("type 3") << hex("84f8 04 01010203") << 2
                                << QStringList{z1, z1, "Zone 2", "Zone 3"} << hex("8501010203");
        QTest::newRow("type 4") << hex("84f8 04 01020304") << 3
                                << QStringList{z1, "Zone 2", "Zone 3", "Zone 4"} << hex("8501020304");
        // Zones no type names: no type current, the code said (0x04030201)
        // and each output's zone shown as read; untouched they go back as
        // read, a type picked goes as picked.
        QTest::newRow("not in the table") << hex("84f8 04 04030201") << -1
                                          << QStringList{"Zone 4", "Zone 3", "Zone 2", "Zone 1"} << hex("8504030201");
        QTest::newRow("not in the table, type 2 picked")
            << hex("84f8 04 04030201") << -1 << QStringList{"Zone 4", "Zone 3", "Zone 2", "Zone 1"}
            << hex("8501010202");
        QTest::newRow("count 3") << hex("84f8 03 01020304") << -1 << QStringList{"", "", "", ""} << QByteArray();
    }

    void zoneTypes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, index);
        QFETCH(QStringList, shown);
        QFETCH(QByteArray, saved);
        replies[0x84] = [reply](const QByteArray &) { return reply; };
        device->setReply(0xEFFD, QByteArray("Kez V1.05"));
        auto page = readPlayer();
        // The volume read follows in every case.
        QVERIFY(sent(device, 0x2024).contains(hex("a0")));
        auto *type = page->zoneBlock().widgetAs<QComboBox>(0);
        QCOMPARE(type->currentIndex(), index);
        const bool asRead = QByteArray(QTest::currentDataTag()).startsWith("not in the table");
        QCOMPARE(type->currentIndex() < 0 ? type->placeholderText() : QString(),
                 asRead ? QStringLiteral("67305985") : QString());
        QCOMPARE(page->outputZones(), shown);
        if (QByteArray(QTest::currentDataTag()).endsWith("picked")) {
            PageFixture::pick(type, 1);
            QCOMPARE(page->outputZones(), (QStringList{"Zone 1", "Zone 1", "Zone 2", "Zone 2"}));
        }
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->zoneBlock().saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{saved.isEmpty() ? "Please select zone type!" : "Success!"});
        QCOMPARE(sent(device, 0x2024), saved.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{saved});
    }

    // The volume: above the slider's end the number is shown as it came;
    // "Volume Setting By Quarnet" hides the volume row but still sends it.
    void volumeSetting()
    {
        replies[0xA0] = [](const QByteArray &) { return hex("a0f8 00 96"); };
        device->setReply(0xEFFD, QByteArray("Kez V1.05"));
        auto page = readPlayer();
        auto *slider = page->volumeBlock().widgetAs<QSlider>(1);
        QCOMPARE(slider->value(), 100);
        QCOMPARE(page->volumeText(), QStringLiteral("150"));
        QVERIFY(slider->isVisible());
        const QList<QRadioButton *> modes = page->volumeBlock().widget(0)->findChildren<QRadioButton *>();
        PageFixture::step(slider, -60);
        modes.at(1)->click();
        QVERIFY(!slider->isVisible());
        QCOMPARE(page->volumeText(), QStringLiteral("40"));
        device->clearRequests();
        page->volumeBlock().saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("a10128")});
    }

    // A volume mode byte no button names (2): no button ticked, the code
    // said beside them; it goes as read, also past a Tab or beside a volume
    // edit, until a button is clicked.
    void volumeModeNoButtonNames_data()
    {
        QTest::addColumn<QString>("touch");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("untouched") << "" << hex("a1 02 32");
        QTest::newRow("Tab pass") << "tab" << hex("a1 02 32");
        QTest::newRow("volume edited") << "volume" << hex("a1 02 28");
        QTest::newRow("restore picked") << "0" << hex("a1 00 32");
        QTest::newRow("by Quarnet picked") << "1" << hex("a1 01 32");
    }

    void volumeModeNoButtonNames()
    {
        QFETCH(QString, touch);
        QFETCH(QByteArray, saved);
        replies[0xA0] = [](const QByteArray &) { return hex("a0f8 02 32"); };
        device->setReply(0xEFFD, QByteArray("Kez V1.05"));
        auto page = readPlayer();
        QWidget *frame = page->volumeBlock().widget(0);
        const QList<QRadioButton *> modes = frame->findChildren<QRadioButton *>();
        QCOMPARE(modes.size(), 2);
        QVERIFY(!modes.at(0)->isChecked());
        QVERIFY(!modes.at(1)->isChecked());
        QStringList saidTexts;
        for (QLabel *label : frame->findChildren<QLabel *>()) {
            if (label->isVisible())
                saidTexts << label->text();
        }
        QCOMPARE(saidTexts.size(), 1);
        QVERIFY2(saidTexts.first().contains(QStringLiteral("2")), qPrintable(saidTexts.first()));
        if (touch == QLatin1String("tab")) {
            modes.at(0)->setFocus();
            QTest::keyClick(modes.at(0), Qt::Key_Tab);
        } else if (touch == QLatin1String("volume")) {
            PageFixture::step(page->volumeBlock().widgetAs<QSlider>(1), -10);
        } else if (!touch.isEmpty()) {
            modes.at(touch.toInt())->click();
        }
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->volumeBlock().saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{saved});
    }

    // The AC's method byte no button names (2): neither "HVAC/AUTO IR" nor
    // "LEARN IR" ticked, and the untouched Save sends 2.
    void acMethodNoButtonNamesGoesAsRead()
    {
        replies[0x44] = [](const QByteArray &content) {
            return hex("44") + content.mid(1, 1) + acRecord("0102 0105");
        };
        auto page = readKnx();
        const QList<QRadioButton *> radios = page->acBlock().widget(1)->findChildren<QRadioButton *>();
        QVERIFY(!radios.at(0)->isChecked());
        QVERIFY(!radios.at(1)->isChecked());
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->acBlock().saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024).value(0).toHex(),
                 hex("4500 0102 0105 010203 040506 070001 000203 010101 020202").toHex());
    }

    // A key or a wheel turn at the volume slider's end over a volume past
    // it (150): the slider is touched, so the number beside it and the save
    // say what it holds, 100, also after the save.
    void volumeTouchedAtItsEnd_data()
    {
        QTest::addColumn<int>("key");
        for (const auto &key : PageFixture::keysPastEnd(true))
            QTest::newRow(key.first) << int(key.second);
    }

    void volumeTouchedAtItsEnd()
    {
        QFETCH(int, key);
        replies[0xA0] = [](const QByteArray &) { return hex("a0f8 00 96"); };
        device->setReply(0xEFFD, QByteArray("Kez V1.05"));
        auto page = readPlayer();
        auto *slider = page->volumeBlock().widgetAs<QSlider>(1);
        QCOMPARE(page->volumeText(), QStringLiteral("150"));
        PageFixture::pressSlider(slider, Qt::Key(key));
        QCOMPARE(slider->value(), 100);
        QTRY_COMPARE(page->volumeText(), QStringLiteral("100"));
        device->clearRequests();
        page->volumeBlock().saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("a1 00 64")});
        QCOMPARE(page->volumeText(), QStringLiteral("100"));
    }

    // The saves' own wording of a missing reply.
    void playerSaveTimeOuts_data()
    {
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("said");
        QTest::newRow("zone") << 0x85 << "Save Zone Setting(Time Out)!";
        QTest::newRow("volume") << 0xA1 << "Save Volume Setting(Time Out)!";
    }

    void playerSaveTimeOuts()
    {
        QFETCH(int, sub);
        QFETCH(QString, said);
        device->setReply(0xEFFD, QByteArray("Kez V1.05"));
        auto page = readPlayer();
        // An answer to something else: never taken.
        replies[sub] = [](const QByteArray &) { return hex("ee"); };
        QSignalSpy messagesSaid(page.get(), &MyDialog::signalsMessage);
        (sub == 0x85 ? page->zoneBlock() : page->volumeBlock()).saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(messagesSaid), QStringList{said});
    }

    // A zone's room: the room keeps one audio source, "N/A" only takes the
    // zone out; choosing a zone shows its room.
    void zoneRooms_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("said");
        // The hall plays one source: the other player's row there goes
        // (never relabelled as this player's zone), zone 2 gets its own
        // row, and the page says whose it was.
        QTest::newRow("zone 2 into the hall")
            << 1 << 5 << "2|5|0|0|0|0|0|0|0||2|||0|||||2|1|2\n1|6|0|0|0|0|0|0|0||2|||0|||||1|1|2"
            << QStringList{"Zone 3 of 1-9 gave up the room Hall.", "Success!"};
        QTest::newRow("zone 1 out of the kitchen")
            << 0 << -1 << "2|5|0|0|0|0|0|7|0|app|2|||0|||||3|1|9" << QStringList{"Success!"};
    }

    // Zone 2's row in a room no project room names (77): choosing zone 2
    // says "77", no item current (not zone 1's Kitchen); the Save keeps the
    // room as stored; zone 1 shows its Kitchen again.
    void zoneRoomNoRoomNamesSaidAsRead()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_audio")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_audio(room_id,subnet_id,device_id,music_type,zone_no,zone_subnet_id,"
            "zone_device_id) values(6,0,0,2,1,1,2),(77,0,0,2,2,1,2)")));
        const QString table = QStringLiteral("select id,room_id,music_type,zone_no,zone_subnet_id,zone_device_id "
                                             "from tbl_project_audio order by id");
        const QString stored = PageFixture::sqliteRows(table);
        auto page = readPlayer();
        QCOMPARE(page->rooms()->currentText(), QStringLiteral("Kitchen"));
        page->zoneNumber()->setCurrentIndex(1);
        QCOMPARE(page->rooms()->currentIndex(), -1);
        QCOMPARE(PageFixture::comboShows(page->rooms()), QStringLiteral("77"));
        QCOMPARE(PageFixture::saveComment(page.get(), QStringLiteral("Music")), QStringList{"Success!"});
        QCOMPARE(PageFixture::comboShows(page->rooms()), QStringLiteral("77"));
        QCOMPARE(PageFixture::sqliteRows(table), stored);
        page->zoneNumber()->setCurrentIndex(0);
        QCOMPARE(page->rooms()->currentText(), QStringLiteral("Kitchen"));
    }

    void zoneRooms()
    {
        QFETCH(int, zone);
        QFETCH(int, room);
        QFETCH(QString, rows);
        QFETCH(QStringList, said);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_audio")));
        // Zone 1 of this player in the kitchen, another player's zone 3 in the hall (its volume and
        // version the app editor's).
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_audio(room_id,subnet_id,device_id,music_num,file_num,status,volume,audio_type,"
            "version,music_type,nuvo_ip,arylic_name,arylic_type,arylic_local,arylic_version,arylic_mac,arylic_ip,"
            "zone_no,zone_subnet_id,zone_device_id) values(6,0,0,0,0,0,0,0,'',2,'','',0,'','','','',1,1,2),"
            "(5,0,0,0,0,0,7,0,'app',2,'','',0,'','','','',3,1,9)")));
        auto page = readPlayer();
        QCOMPARE(page->rooms()->currentText(), QStringLiteral("Kitchen"));
        page->zoneNumber()->setCurrentIndex(zone);
        QCOMPARE(page->rooms()->currentText(), zone == 0 ? QStringLiteral("Kitchen") : QStringLiteral("N/A"));
        PageFixture::pick(page->rooms(), page->rooms()->findData(room));
        QCOMPARE(PageFixture::saveComment(page.get(), QStringLiteral("Music")), said);
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral(
                     "select id,room_id,subnet_id,device_id,music_num,file_num,status,volume,audio_type,version,"
                     "music_type,nuvo_ip,arylic_name,arylic_type,arylic_local,arylic_version,arylic_mac,arylic_ip,"
                     "zone_no,zone_subnet_id,zone_device_id from tbl_project_audio order by room_id,zone_no")),
                 rows);
    }
};

QTEST_MAIN(TestKnxAudioPages)
#include "tst_knxaudiopages.moc"
