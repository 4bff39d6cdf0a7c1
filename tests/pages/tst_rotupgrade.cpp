// The rotary panel's firmware backup and restore through its boot loader,
// against the boot-loader peer on loopback: the restore image (binary padded
// with 0xFF, Intel HEX from its lowest address), its information block and
// estimate, the type check and boot-loader entry, the 32-byte pages in long
// frames, the backup file, and what is refused before anything is sent.
#include "bootloaderpeer.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "busvaluetypes.h"
#include "cppsqlite3db.h"
#include "eventhook.h"
#include "globals.h"
#include "longframepager.h"
#include "mymainwindow.h"
#include "pagefixture.h"
#include "rotupgradedlg.h"
#include "spinreach.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress panelAddress(QStringLiteral("127.0.0.2"));

// How a restore stands when its dialog is closed.
enum Ended { Running, BehindQuestion, NotJoined };

} // namespace

class TestRotUpgrade : public QObject
{
    Q_OBJECT

    peers::SimBootLoader panel;
    std::unique_ptr<QUdpSocket> socket;
    QList<QByteArray> frames;   // what the panel received, from the frame marker on
    QTemporaryDir dir;

    void serve() { peers::serveDatagrams(*socket, panel, &frames); }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    }

    std::unique_ptr<ROTUpgradeDlg> dialog(const QString &restore, int operation, int mode = 0)
    {
        auto dlg = std::make_unique<ROTUpgradeDlg>();
        dlg->targetSubnetId = 1;
        dlg->targetDeviceId = 20;
        dlg->initDialog();
        dlg->operationType()->setCurrentIndex(operation);
        dlg->transferMode()->setCurrentIndex(mode);
        dlg->setRestorePath(restore);
        return dlg;
    }

    QStringList send(ROTUpgradeDlg *dlg)
    {
        QSignalSpy said(dlg, &MyDialog::signalsMessage);
        dlg->sendButton()->click();
        waitIdle(dlg);
        return messages(said);
    }

    // The operations the panel was asked for, with A156 as "w<n>" or "r<n>" by page.
    QStringList asked() const
    {
        QStringList list;
        for (const QByteArray &frame : frames) {
            if (uchar(frame.at(0)) == 0xAA) {
                list << QString::fromLatin1(frame.mid(7, 2).toHex());
            } else {
                const int page = uchar(frame.at(14)) << 8 | uchar(frame.at(15));
                list << QStringLiteral("%1%2").arg(uchar(frame.at(13)) == 2 ? 'w' : 'r').arg(page);
            }
        }
        return list;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        registerBusValueTypes();
        receiveDatabase.setDatabaseName(workDatabase.databaseName());
        workDatabase.execDML(QStringLiteral("insert into tbl_map_type(type,model) values(291,'Rot Panel')"));
        QVERIFY(dir.isValid());
    }

    void init()
    {
        netStyle = 0;
        QVERIFY(TestEnv::openLoopbackBus(panelAddress.toString()));
        panel = peers::rotaryPanel(busSocket.ownSubnetId(), busSocket.ownDeviceId());
        socket = std::make_unique<QUdpSocket>();
        QVERIFY(socket->bind(panelAddress, TestEnv::busPort(), QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
        connect(socket.get(), &QUdpSocket::readyRead, this, &TestRotUpgrade::serve);
        frames.clear();
    }

    void cleanup()
    {
        socket.reset();
        busSocket.closeSockets();
        netStyle = 0;
    }

    void images_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("image");
        const QByteArray bytes33 = peers::restoreImage(33, -1, 0);
        QTest::newRow("33 bytes, padded") << "a.bin" << bytes33 << bytes33 + QByteArray(31, char(0xFF));
        QTest::newRow("32 bytes") << "b.bin" << bytes33.left(32) << bytes33.left(32);
        const QByteArray hex = ":10100000000102030405060708090A0B0C0D0E0F68\r\n:04102000AABBCCDDBE\r\n:00000001FF\r\n";
        const QByteArray fromLowest = QByteArray::fromHex("000102030405060708090A0B0C0D0E0F") + QByteArray(16, char(0xFF))
                                      + QByteArray::fromHex("AABBCCDD") + QByteArray(28, char(0xFF));
        QTest::newRow("hex from its lowest address") << "c.HEX" << hex << fromLowest;
        QTest::newRow("hex inside the name") << "d.hex.bin" << hex << fromLowest;
    }

    void images()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, image);
        QString error;
        QCOMPARE(ROTUpgradeDlg::loadImage(file(name, content), error), image);
        QVERIFY(error.isEmpty());
    }

    void informationBlock_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("1000 packets") << 32000 << 100 << true
                                      << QStringList{"KezIAP-b1.0", "V2.3", "ROT PANEL(0X0123)", "5(minutes)"};
        QTest::newRow("2 packets") << 64 << 0 << true << QStringList{"KezIAP-b1.0", "V2.3", "ROT PANEL(0X0123)", "0(minutes)"};
        QTest::newRow("block too near the end") << 64 << 13 << false << QStringList{"", "", "", ""};
        QTest::newRow("no block") << 64 << -1 << false << QStringList{"", "", "", ""};
    }

    void informationBlock()
    {
        QFETCH(int, size);
        QFETCH(int, at);
        QFETCH(bool, valid);
        QFETCH(QStringList, labels);
        auto dlg = dialog(file(QStringLiteral("info.bin"), peers::restoreImage(size, at, 0x0123)), 1);
        QCOMPARE(dlg->restoreFileValid, valid);
        QStringList shown;
        for (int i = 0; i < 4; ++i)
            shown << dlg->labelText(i);
        QCOMPARE(shown, labels);
        if (!valid)
            QCOMPARE(dlg->statusText(), QStringLiteral("Invalid restore file,please select again!"));
    }

    // A restore: type check, boot loader with [typeHi, typeLo, subnet, device],
    // then the pages from 1, the last padded with 0xFF.
    void restore()
    {
        const QString path = file(QStringLiteral("r.bin"), peers::restoreImage(64, 0, 0x0123).left(52));
        auto dlg = dialog(path, 1);
        QVERIFY(dlg->restoreFileValid);
        QCOMPARE(send(dlg.get()), QStringList{"Success!"});
        QCOMPARE(asked(), (QStringList{"000e", "a154", "w1", "w2"}));
        QCOMPARE(frames.at(1).mid(11, 4), QByteArray::fromHex("01230114"));
        QCOMPARE(panel.blocks.value(2), peers::restoreImage(64, 0, 0x0123).mid(32, 20) + QByteArray(12, char(0xFF)));
        // Whole frames: the second page's request as the panel's boot loader takes it.
        QCOMPARE(frames.at(3), LongFramePager::writeRequest(1, 20, 1, 2, 2, panel.blocks.value(2)).mid(14));
        QCOMPARE(dlg->statusText(), QStringLiteral("Restore successfully."));
        // Continue starts with page 1.
        frames.clear();
        dlg->transferMode()->setCurrentIndex(1);
        QCOMPARE(send(dlg.get()), QStringList{"Success!"});
        QCOMPARE(asked(), (QStringList{"w1", "w2"}));
    }

    void typeMismatchAsks_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QStringList>("operations");
        QTest::newRow("stop") << true << QStringList{"000e"};
        QTest::newRow("go on") << false << QStringList{"000e", "a154", "w1", "w2"};
    }

    void typeMismatchAsks()
    {
        QFETCH(bool, stop);
        QFETCH(QStringList, operations);
        panel.type = 0x0999;
        auto dlg = dialog(file(QStringLiteral("m.bin"), peers::restoreImage(64, 0, 0x0123)), 1);
        int asks = 0;
        dlg->askStop = [&asks, stop] {
            ++asks;
            return stop;
        };
        send(dlg.get());
        QCOMPARE(asks, 1);
        QCOMPARE(asked(), operations);
    }

    // A panel that never tells its type is not taken into its boot loader:
    // the restore says it is offline, never "Success!".
    void silentTypeReadSendsNothing()
    {
        panel.silent << 0x000E;
        auto dlg = dialog(file(QStringLiteral("q.bin"), peers::restoreImage(64, 0, 0x0123)), 1);
        QCOMPARE(send(dlg.get()), QStringList());
        QCOMPARE(dlg->statusText(), QStringLiteral("Initialization error,the device(1-20) is offline."));
        QCOMPARE(asked(), (QStringList{"000e", "000e", "000e"}));
    }

    void stopSaysWhatIsNotSent_data()
    {
        QTest::addColumn<int>("operation");   // 0 backup, 1 restore
        QTest::addColumn<QString>("awaited");  // the request left unanswered, as asked() names it
        QTest::addColumn<QString>("message");
        QTest::newRow("restore, type check") << 1 << "000e" << "Restore Stopped: Nothing Has Been Sent To The Panel!";
        QTest::newRow("restore, packet 1 of 5")
            << 1 << "w1" << "Restore Stopped: The Panel Waits In Its Boot Loader, None Of The 5 Packets Has Been Sent!";
        QTest::newRow("restore, packet 3 of 5")
            << 1 << "w3" << "Restore Stopped: The [3] To [5] Packets Have Not Been Sent, The Panel Holds Part Of An Image!";
        QTest::newRow("restore, packet 5 of 5")
            << 1 << "w5" << "Restore Stopped: The [5] Packet Has Not Been Sent, The Panel Holds Part Of An Image!";
        QTest::newRow("backup, page 1")
            << 0 << "r1" << "Backup Stopped: The Panel Waits In Its Boot Loader, The Backup File Has Not Been Written!";
    }

    // A Stop while a request awaits its answer ends the transfer at once and
    // says, in the message bar and the status line, what the panel was left
    // with, or that nothing was sent before the boot loader.
    void stopSaysWhatIsNotSent()
    {
        QFETCH(int, operation);
        QFETCH(QString, awaited);
        QFETCH(QString, message);
        if (awaited == QLatin1String("000e")) {
            panel.silent << 0x000E;
        } else if (operation == 0) {
            panel.silent << 0xA156;
        } else {
            const int page = awaited.mid(1).toInt();
            // The answer names another page: the panel never confirms this one.
            panel.acknowledge = [page](int k) { return k == page ? 0 : k; };
        }
        auto dlg = dialog(file(QStringLiteral("s.bin"), peers::restoreImage(160, 0, 0x0123)), operation);
        const QString backupFile = dir.filePath(QStringLiteral("stopped.bin"));
        dlg->backupPath()->setText(backupFile);
        QSignalSpy said(dlg.get(), &MyDialog::signalsMessage);
        dlg->sendButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return asked().contains(awaited); }, 10000));
        dlg->pushButtonStop_clicked();
        QVERIFY(!dlg->isThreadRunning());
        QTest::qWait(50);
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(dlg->statusText(), message);
        QVERIFY(!QFile::exists(backupFile));
    }

    // A file dropped on the dialog while its restore runs is refused with the
    // words every action during a job hears: the restore path, the status
    // and the image's information stay those of the restore being sent.
    void aDropDuringTheRestoreChangesNothing()
    {
        panel.acknowledge = [](int k) { return k == 3 ? 0 : k; };
        const QString sending = file(QStringLiteral("sending.bin"), peers::restoreImage(160, 0, 0x0123));
        const QString dropped = file(QStringLiteral("dropped.bin"), peers::restoreImage(64, 0, 0x0124));
        auto dlg = dialog(sending, 1);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        QLineEdit *restorePath = nullptr;
        for (QLineEdit *edit : dlg->findChildren<QLineEdit *>()) {
            if (edit->text() == sending)
                restorePath = edit;
        }
        QVERIFY(restorePath);
        QSignalSpy said(dlg.get(), &MyDialog::signalsMessage);
        dlg->sendButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return asked().contains(QStringLiteral("w3")); }, 10000));
        const QString status = dlg->statusText();
        const QString type = dlg->labelText(2);
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(dropped)});
        const QPoint at = restorePath->mapTo(dlg.get(), restorePath->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dlg.get(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dlg.get(), &drop);
        QCOMPARE(restorePath->text(), sending);
        QCOMPARE(dlg->statusText(), status);
        QCOMPARE(dlg->labelText(2), type);
        QVERIFY(messages(said).contains(QStringLiteral("Working...,please wait for moment!")));
        QVERIFY(dlg->isThreadRunning());
        dlg->pushButtonStop_clicked();
        QVERIFY(!dlg->isThreadRunning());
        // At rest the same drop is taken.
        QDragEnterEvent again(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dlg.get(), &again);
        QDropEvent taken(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dlg.get(), &taken);
        QCOMPARE(restorePath->text(), dropped);
    }

    // Closing while the transfer runs asks, as the gateway upgrade does:
    // Yes ends it as the Stop does, the dialog goes and what the panel was
    // left with is said in the window it was opened from; No keeps it running.
    // The restore may also end meanwhile: while the question stands, or with
    // its run over but its end not yet taken in when Yes comes (its last
    // words then land after the dialog has gone, and go with the opener).
    void closingAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("ended");
        QTest::newRow("yes") << true << int(Running);
        QTest::newRow("no") << false << int(Running);
        QTest::newRow("yes after the restore ended") << true << int(BehindQuestion);
        QTest::newRow("yes once the restore's run ended, its end not taken in") << true << int(NotJoined);
    }

    void closingAsks()
    {
        QFETCH(bool, yes);
        QFETCH(int, ended);
        MyMainWindow opener;
        opener.show();
        QSignalSpy told(&opener, &MyMainWindow::signalsMessage);
        // The third page waits for its answer; it comes while the question
        // stands, or before the close.
        std::atomic<bool> answerThird{false};
        // Set once the panel has the last page: the job's run ends with its answer.
        std::atomic<bool> lastPageIn{false};
        panel.acknowledge = [&](int k) {
            if (k == 5)
                lastPageIn = true;
            return k == 3 && !answerThird ? 0 : k;
        };
        auto dlg = dialog(file(QStringLiteral("c.bin"), peers::restoreImage(160, 0, 0x0123)), 1);
        dlg->setParent(&opener, dlg->windowFlags());
        dlg->show();
        QSignalSpy said(dlg.get(), &MyDialog::signalsMessage);
        dlg->sendButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return asked().contains(QStringLiteral("w3")); }, 10000));
        QStringList questions;
        UserPrompt::setResponder([&](const UserPrompt::Request &request) {
            questions << request.text;
            if (ended == BehindQuestion) {
                answerThird = true;
                QTest::qWaitFor([&] { return !dlg->isThreadRunning(); }, 20000);
            }
            UserPrompt::Answer answer;
            answer.button = yes ? QMessageBox::Yes : QMessageBox::No;
            return answer;
        });
        if (ended == NotJoined) {
            // Once the last page is answered the job shows its progress, then
            // queues its words and its end to the dialog. At the first of
            // those shows the thread is let finish (it needs nothing more
            // of this thread), and the user closes before its words land.
            // Its opener destroys the dialog once it is closed: the outcome
            // is there by then.
            QStringList toldAtClose;
            CloseAsRunEnds closing(dlg.get(), lastPageIn, [&] { toldAtClose = messages(told); });
            answerThird = true;
            QVERIFY(QTest::qWaitFor([&] { return closing.closed; }, 20000));
            QVERIFY(closing.runEnded);
            QVERIFY(!closing.endTakenIn);
            QCOMPARE(toldAtClose, QStringList{"ROT Upgrade: Success!"});
        } else {
            dlg->close();
        }
        UserPrompt::clearResponder();
        QCOMPARE(questions, QStringList{"Upgrading..., are you sure to end upgrade and exit?"});
        if (ended != Running) {
            // Nothing was cut: the dialog goes and its opener says how the restore ended.
            QVERIFY(!dlg->isVisible());
            QTRY_COMPARE(messages(told), QStringList{"ROT Upgrade: Success!"});
            QCOMPARE(messages(said), QStringList{"Success!"});
            QCOMPARE(asked().count(QStringLiteral("w5")), 1);
            return;
        }
        QCOMPARE(dlg->isThreadRunning(), !yes);
        QCOMPARE(dlg->isVisible(), !yes);
        const int sentAtClose = asked().size();
        QTest::qWait(50);
        if (yes) {
            QCOMPARE(asked().size(), sentAtClose);
            QCOMPARE(messages(told), QStringList{"ROT Upgrade: Restore Stopped: The [3] To [5] Packets Have Not Been "
                                                 "Sent, The Panel Holds Part Of An Image!"});
        } else {
            QCOMPARE(messages(told), QStringList());
            dlg->pushButtonStop_clicked();
        }
        QCOMPARE(messages(said), yes ? QStringList() : QStringList{"Restore Stopped: The [3] To [5] Packets Have Not "
                                                                  "Been Sent, The Panel Holds Part Of An Image!"});
    }

    void backup_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("objectSize");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("fileSize");
        QTest::newRow("3 x 32") << 32 << 96 << "Backup successfully." << 96;
        QTest::newRow("page over 1024 bytes") << 1100 << 1100
                                              << "Initialization error,failed to backup data,current packet no.1." << -1;
    }

    void backup()
    {
        QFETCH(int, length);
        QFETCH(int, objectSize);
        QFETCH(QString, status);
        QFETCH(int, fileSize);
        panel.backupBlockLength = length;
        panel.backupObject = peers::restoreImage(objectSize, -1, 0);
        auto dlg = dialog(file(QStringLiteral("v.bin"), peers::restoreImage(64, 0, 0x0123)), 0);
        const QString target = dir.filePath(QStringLiteral("backup%1.bin").arg(length));
        dlg->backupPath()->setText(target);
        send(dlg.get());
        QCOMPARE(dlg->statusText(), status);
        QFile written(target);
        QCOMPARE(written.exists() ? int(written.size()) : -1, fileSize);
        if (fileSize > 0) {
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), panel.backupObject);
            // The request for page 2 carries the total the panel named.
            const QByteArray second = frames.at(2);
            QCOMPARE(second.mid(14, 4), QByteArray::fromHex("00020003"));
            QCOMPARE(asked(), (QStringList{"a154", "r1", "r2", "r3"}));
        }
    }

    // Refused before anything is sent.
    void refusals_data()
    {
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("validFile");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("message");
        QTest::newRow("server") << "1" << "20" << true << 1 << "Please select local network!";
        QTest::newRow("device 0") << "1" << "" << true << 0 << "Please input subnet id and device id!";
        QTest::newRow("device 255") << "1" << "300" << true << 0 << "Please input subnet id and device id!";
        QTest::newRow("no restore file") << "1" << "20" << false << 0 << "Invalid restore file,please select again!";
    }

    void refusals()
    {
        QFETCH(QString, subnet);
        QFETCH(QString, device);
        QFETCH(bool, validFile);
        QFETCH(int, style);
        QFETCH(QString, message);
        auto dlg = dialog(validFile ? file(QStringLiteral("ok.bin"), peers::restoreImage(64, 0, 0x0123)) : QString(), 1);
        dlg->subnetEdit()->setText(subnet);
        dlg->deviceEdit()->setText(device);
        QMetaObject::invokeMethod(dlg->deviceEdit(), "editingFinished");
        netStyle = style;
        QCOMPARE(send(dlg.get()), QStringList{message});
        netStyle = 0;
        QVERIFY(frames.isEmpty());
    }

    // The panel's address (a byte: never past the cap of 255) stands as the
    // fill it came with; the cap meets what is typed.
    void addressFillIsCappedOnlyWhenTyped()
    {
        auto dlg = std::make_unique<ROTUpgradeDlg>();
        dlg->targetSubnetId = 255;
        dlg->targetDeviceId = 254;
        dlg->initDialog();
        ThreadLineEdit *subnet = dlg->subnetEdit();
        QCOMPARE(subnet->text(), QStringLiteral("255"));
        QCOMPARE(dlg->deviceEdit()->text(), QStringLiteral("254"));
        QVERIFY(SpinReach::showsRead(subnet));
        QVERIFY(SpinReach::showsRead(dlg->deviceEdit()));
        QTest::keyClick(subnet, Qt::Key_End);
        QTest::keyClicks(subnet, QStringLiteral("9"));
        QCOMPARE(subnet->text(), QStringLiteral("255"));
        QVERIFY(!SpinReach::showsRead(subnet));
        dlg->deviceEdit()->selectAll();
        QTest::keyClicks(dlg->deviceEdit(), QStringLiteral("300"));
        QCOMPARE(dlg->deviceEdit()->text(), QStringLiteral("255"));
    }

    void tooLarge()
    {
        const QString huge = dir.filePath(QStringLiteral("huge.bin"));
        {
            QFile out(huge);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QVERIFY(out.resize(qint64(65535) * 32 + 1));
        }
        QString error;
        QVERIFY(ROTUpgradeDlg::loadImage(huge, error).isEmpty());
        QCOMPARE(error, QStringLiteral("The upgrade file is too large!"));
        auto dlg = dialog(huge, 1);
        QCOMPARE(send(dlg.get()), QStringList{"The upgrade file is too large!"});
        QVERIFY(frames.isEmpty());
        // A HEX image beyond 1 MiB.
        const QByteArray far = ":0100000001FE\r\n:020000040010EA\r\n:0100000001FE\r\n:00000001FF\r\n";
        QVERIFY(ROTUpgradeDlg::loadImage(file(QStringLiteral("far.hex"), far), error).isEmpty());
        QCOMPARE(error, QStringLiteral("The upgrade file is too large!"));
    }
};

QTEST_MAIN(TestRotUpgrade)
#include "tst_rotupgrade.moc"
