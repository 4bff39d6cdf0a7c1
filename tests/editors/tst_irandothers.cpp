// The IR receive and minimum dimming dialog: its two layouts as read and
// written, the byte carried from the read to the save, and its failures.
#include "broadcastsocket.h"
#include "editirandothersdlg.h"
#include "globals.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The same address opens the bus in init() and is given to the simulated device, so both ends of
// the exchange agree on it.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// Lists the requests the device received for one operation, in order, as "length: content" in hex.
// The operation is bytes 21 and 22, high byte first; byte 16 is the length, and 11 of what it
// counts is not content. A length of 0x0d (13) therefore gives 2 content bytes from offset 25, and
// 0x0f (15) gives 4. Repeated sends show up as repeated entries, so comparing with a one-entry
// list also proves that nothing was sent twice.
QStringList sent(const SimDevice *device, quint16 operation)
{
    QStringList out;
    for (const QByteArray &datagram : device->requests()) {
        // The uchar casts matter where char is signed: 0xE2 would otherwise extend to a negative
        // int and its set bits would overwrite the high byte.
        if (quint16((uchar(datagram[21]) << 8) | uchar(datagram[22])) == operation)
            out << datagram.mid(16, 1).toHex() + QStringLiteral(": ") + datagram.mid(25, uchar(datagram[16]) - 11).toHex(' ');
    }
    return out;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so every row gets a new device with an
// empty request log and builds its own dialog. A test sets the reply to the read (0xE0E0), opens
// the dialog, acts on its controls and checks what arrived as the save (0xE0E2).
class TestIRAndOthers : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // Sets the dialog up for a device type and firmware, starts the read and waits for it to end,
    // whether it succeeds or fails. Both values go in before initDevice(). A failing QVERIFY here
    // returns only from this helper; the calling test carries on with its next line.
    void open(EditIRAndOthersDlg &dialog, int type, float firmware)
    {
        dialog.setDeviceContext(1, 2, type, QStringLiteral("1-2-Hall"), QStringLiteral("Panel"), QString());
        dialog.firmwareVersion = firmware;
        dialog.initDevice();
        QVERIFY(PageFixture::waitIdle(&dialog));
    }

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        // The simulated device keeps type 9010 in every test; the type that varies between rows is
        // the one handed to the dialog in open().
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 9010, this);
        // A reply starting with f8 is a success, here for the save. The read's reply is left to
        // each test.
        device->setReply(0xE0E2, QByteArray::fromHex("f8"));
    }

    void cleanup()
    {
        // closePrompt() installs a responder that holds a reference to its local counter, so it
        // must not outlive that test.
        UserPrompt::clearResponder();
        // Deleting the device also takes it off this object's child list, so the parent does not
        // delete it a second time.
        delete device;
        busSocket.closeSockets();
    }

    // What each layout reads and writes back ("length: content"); the save
    // toggles the inside receiver.
    void layouts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("firmware");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("dimming");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("outside");
        QTest::addColumn<bool>("remoteShown");
        QTest::addColumn<QString>("insideText");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("written");
        // The short reply is f8, inside receiver, minimum: f8 01 1e reads as on and 30%. After the
        // toggle the save carries 00 1e.
        QTest::newRow("9010 before 1.85") << 9010 << 1.84f << QByteArray::fromHex("f8011e") << 30 << "30%" << true << false
                                          << true << "Enable Receive" << "IR And Others" << "0d: 00 1e";
        // With a version of 0 the dialog takes the short layout, like firmware before 1.85.
        QTest::newRow("9010, firmware unknown") << 9010 << 0.0f << QByteArray::fromHex("f8001e") << 30 << "30%" << false
                                                << false << true << "Enable Receive" << "IR And Others" << "0d: 01 1e";
        // The long reply is f8, a byte without a control, minimum, inside, outside: f8 5a 14 00 01
        // reads as 20%, off and on. The 5a has to come back unchanged in front of the other three.
        QTest::newRow("9010 from 1.85") << 9010 << 1.85f << QByteArray::fromHex("f85a140001") << 20 << "20%" << false << true
                                        << true << "Enable Inside Receive" << "IR And Others" << "0f: 5a 14 01 01";
        // Only the toggled receiver goes out anew: a minimum past 50 and an
        // outside flag other than 1 go back as read.
        QTest::newRow("9010 from 1.85, kept as read") << 9010 << 1.85f << QByteArray::fromHex("f85a7f0507") << 50 << "127%" << true
                                                      << true << true << "Enable Inside Receive" << "IR And Others"
                                                      << "0f: 5a 7f 00 07";
        QTest::newRow("no receiver, its byte kept") << 6000 << 2.0f << QByteArray::fromHex("f8010a") << 10 << "10%" << true
                                                    << false << false << "Enable Receive" << "IR And Others"
                                                    << "0d: 00 0a";
        // A minimum past the slider's 50 stands the slider at 50, its label
        // telling the value read, which goes back untouched.
        QTest::newRow("dimming only, above 50") << 32812 << 2.0f << QByteArray::fromHex("f80050") << 50 << "80%" << false
                                                << false << false << "Enable Receive" << "Dimming Value" << "0d: 01 50";
        QTest::newRow("32918") << 32918 << 2.0f << QByteArray::fromHex("f80005") << 5 << "5%" << false << false << false
                               << "Enable Receive" << "Dimming Value" << "0d: 01 05";
    }

    void layouts()
    {
        QFETCH(int, type);
        QFETCH(float, firmware);
        QFETCH(QByteArray, reply);
        QFETCH(int, dimming);
        QFETCH(QString, told);
        QFETCH(bool, inside);
        QFETCH(bool, outside);
        QFETCH(bool, remoteShown);
        QFETCH(QString, insideText);
        QFETCH(QString, title);
        QFETCH(QString, written);
        device->setReply(0xE0E0, reply);
        EditIRAndOthersDlg dialog;
        // The spy is attached before open(), so messages from the read would be caught as well.
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        open(dialog, type, firmware);
        QVERIFY(said.isEmpty());
        QCOMPARE(dialog.windowTitle(), title);
        // The dialog is not shown in this test, so isVisible() would be false throughout;
        // isVisibleTo() tells whether the control would appear along with the dialog.
        QCOMPARE(dialog.remoteFunction()->isVisibleTo(&dialog), remoteShown);
        QCOMPARE(dialog.outsideReceive()->isVisibleTo(&dialog), remoteShown && dialog.usesLongLayout());
        QCOMPARE(dialog.insideReceive()->text(), insideText);
        QCOMPARE(dialog.slider()->value(), dimming);
        QTRY_COMPARE(dialog.percentText(), told);
        QCOMPARE(dialog.insideReceive()->isChecked(), inside);
        QCOMPARE(dialog.outsideReceive()->isChecked(), outside);
        // Filling the controls from the reply must not count as an edit, even where the slider had
        // to stop short of the value read.
        QVERIFY(!dialog.isModified());
        if (dialog.usesLongLayout())
            dialog.grab().save(TestEnv::screenshotPath(QStringLiteral("irandothers.png")));

        // The key event goes straight to the check box, so it toggles in the rows where the
        // receiver controls are hidden too.
        QTest::keyClick(dialog.insideReceive(), Qt::Key_Space);
        QCOMPARE(dialog.insideReceive()->isChecked(), !inside);
        QVERIFY(dialog.isModified());
        // A second press while the save runs starts nothing and says why.
        dialog.pushButtonOk_clicked();
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), (QStringList{PageFixture::working, "Success!"}));
        QCOMPARE(sent(device, 0xE0E2), QStringList{written});
        QVERIFY(!dialog.isModified());
    }

    // A value the user touched goes out as its control shows it, also set
    // back to what it showed: a minimum read as 0x7F shows 50 and, stepped
    // away and back, goes out as 50; the untouched bytes as read.
    void touchedGoesOutAsShown()
    {
        device->setReply(0xE0E0, QByteArray::fromHex("f85a7f0507"));
        EditIRAndOthersDlg dialog;
        open(dialog, 9010, 1.85f);
        QCOMPARE(dialog.slider()->value(), 50);
        // One step down to 49 and one back up to 50: the value ends where it began, yet the dialog
        // must count as modified and drop the 0x7F it had read.
        QTest::keyClick(dialog.slider(), Qt::Key_Left);
        QTest::keyClick(dialog.slider(), Qt::Key_Right);
        QCOMPARE(dialog.slider()->value(), 50);
        QVERIFY(dialog.isModified());
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(sent(device, 0xE0E2), QStringList{"0f: 5a 32 05 07"});
        QVERIFY(!dialog.isModified());
    }

    // A minimum read past the slider's 50: untouched, the label tells it and
    // the Save sends it as read; a key or a wheel turn at the slider's end
    // is a touch, the label then says 50% and 50 goes out.
    void beyondReachFollowsTouch_data()
    {
        QTest::addColumn<QString>("touch");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("written");
        QTest::newRow("untouched") << "" << "127%" << "0f: 5a 7f 05 07";
        QTest::newRow("key at the end") << "key" << "50%" << "0f: 5a 32 05 07";
        QTest::newRow("wheel at the end") << "wheel" << "50%" << "0f: 5a 32 05 07";
    }

    void beyondReachFollowsTouch()
    {
        QFETCH(QString, touch);
        QFETCH(QString, told);
        QFETCH(QString, written);
        device->setReply(0xE0E0, QByteArray::fromHex("f85a7f0507"));
        EditIRAndOthersDlg dialog;
        open(dialog, 9010, 1.85f);
        QCOMPARE(dialog.slider()->value(), 50);
        // Checked in every row before the touch, so a later "50%" can only come from the key or
        // the wheel.
        QTRY_COMPARE(dialog.percentText(), QStringLiteral("127%"));
        if (touch == QLatin1String("key")) {
            QTest::keyClick(dialog.slider(), Qt::Key_Right);
        } else if (touch == QLatin1String("wheel")) {
            const QPoint at = dialog.slider()->rect().center();
            // An angle delta of 120 is one notch upwards, towards the maximum where the slider
            // already stands.
            QWheelEvent wheel(at, dialog.slider()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(dialog.slider(), &wheel);
        }
        // The slider reads 50 in all three rows; only the modified flag, the label and the bytes
        // sent tell a touch from none.
        QCOMPARE(dialog.slider()->value(), 50);
        QCOMPARE(dialog.isModified(), !touch.isEmpty());
        QTRY_COMPARE(dialog.percentText(), told);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(sent(device, 0xE0E2), QStringList{written});
        // The save leaves the label alone: the untouched row still says 127% after sending 0x7F.
        QCOMPARE(dialog.percentText(), told);
    }

    // A read that fails leaves the reset values, held, and refuses a save; a short
    // reply is a failed read; the save's own failures.
    void failures_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("readBehaviour");
        QTest::addColumn<int>("saveBehaviour");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("saves");
        // The behaviours travel through the int columns and are cast back to the enum in
        // failures().
        const int answer = int(SimDevice::Behaviour::Answer);
        const int silent = int(SimDevice::Behaviour::Silent);
        const QByteArray good = QByteArray::fromHex("f85a140001");
        // Compared word for word with what the dialog emits, so its spelling and spacing have to
        // match. It comes second in the rows below because pressing OK after the failed read
        // brings it up.
        const QString unread = "Data have not been read yet,it can not be modified,Please read again!";
        QTest::newRow("no read answer") << good << silent << answer
                                        << QStringList{"Get IR And Others Status (Time Out)!", unread} << 0;
        QTest::newRow("read refused") << QByteArray::fromHex("f5") << answer << answer
                                      << QStringList{"Failed To Get IR And Others Status!", unread} << 0;
        // Four bytes, f8 5a 14 00: the status is a success but the outside flag is missing, and
        // the whole reply is rejected, so the slider stays at 0 and not at 20.
        QTest::newRow("reply ends early") << good.left(4) << answer << answer
                                          << QStringList{"Failed To Get IR And Others Status!", unread} << 0;
        QTest::newRow("save refused") << good << answer << int(SimDevice::Behaviour::Refuse)
                                      << QStringList{"Failed To Save IR And Others!"} << 1;
        // An unanswered save goes out three times in all, yet ends in a single time-out message.
        QTest::newRow("no save answer") << good << answer << silent << QStringList{"Save IR And Others (Time Out)!"}
                                        << 3;
    }

    void failures()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, readBehaviour);
        QFETCH(int, saveBehaviour);
        QFETCH(QStringList, messages);
        QFETCH(int, saves);
        device->setReply(0xE0E0, reply);
        // Behaviour is set per operation, so the read can succeed while the save is refused or
        // ignored.
        device->setBehaviour(0xE0E0, SimDevice::Behaviour(readBehaviour));
        device->setBehaviour(0xE0E2, SimDevice::Behaviour(saveBehaviour));
        EditIRAndOthersDlg dialog;
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        open(dialog, 9010, 1.85f);
        if (saves == 0) {
            QCOMPARE(dialog.slider()->value(), 0);
            QVERIFY(!dialog.outsideReceive()->isChecked());
        }
        QTest::keyClick(dialog.slider(), Qt::Key_Right);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), messages);
        QCOMPARE(device->requestCount(0xE0E2), saves);
        // Over a failed read the controls take no input: the key moved
        // nothing. After a good read the edit stays the user's.
        QCOMPARE(dialog.isModified(), saves > 0);
        if (saves == 0) {
            QCOMPARE(dialog.slider()->value(), 0);
            QVERIFY(!dialog.slider()->isEnabled());
            QVERIFY(!dialog.insideReceive()->isEnabled());
        }
    }

    // Closing asks only with changed values; Yes saves and keeps it open.
    void closePrompt()
    {
        int asked = 0;
        UserPrompt::setResponder([&asked](const UserPrompt::Request &request) {
            ++asked;
            UserPrompt::Answer answer;
            // Yes is given only to the exact save question. Any other prompt gets Cancel, and the
            // checks on the saved bytes would then fail.
            answer.button = request.title == QLatin1String("warning")
                    && request.text == QLatin1String("The data has been changed,do you want to save it?")
                ? QMessageBox::Yes
                : QMessageBox::Cancel;
            return answer;
        });
        device->setReply(0xE0E0, QByteArray::fromHex("f8010a"));
        EditIRAndOthersDlg dialog;
        open(dialog, 600, 2.0f);
        dialog.show();
        QVERIFY(dialog.close());
        QCOMPARE(asked, 0);
        dialog.show();
        QTest::keyClick(dialog.slider(), Qt::Key_Right);
        QTest::keyClick(dialog.slider(), Qt::Key_Right);
        // Answering Yes starts the save and refuses this close, so the dialog is still there when
        // the reply arrives.
        QVERIFY(!dialog.close());
        QCOMPARE(asked, 1);
        QVERIFY(PageFixture::waitIdle(&dialog));
        // The minimum went from 0x0a to 0x0c with two steps of 1, and the inside byte 01 went back
        // as read.
        QCOMPARE(sent(device, 0xE0E2), QStringList{"0d: 01 0c"});
        // The finished save cleared the modified state, so this close succeeds and the prompt
        // count stays at 1.
        QVERIFY(dialog.close());
        QCOMPARE(asked, 1);
    }
};

QTEST_MAIN(TestIRAndOthers)
#include "tst_irandothers.moc"
