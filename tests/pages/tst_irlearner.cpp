// The IR Learner window, its pages and dialogs: the tabs of each mode, the
// learner exchanges over a real pseudo-terminal (the test plays the learner),
// what each page and dialog writes to the library as sqlite3 reads it, and
// the backup files.
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "crc16.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "ircodelibrary.h"
#include "irlearnerdialogs.h"
#include "irlearnerlibrarypages.h"
#include "irlearnerwindow.h"
#include "irlearningpage.h"
#include "pagefixture.h"
#include "pseudoterminal.h"
#include "savingprobe.h"
#include "simdevice.h"
#include "serialport.h"
#include "settings.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QCheckBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;

const QString gray = QStringLiteral(":/myImages/icons/gray.ico");
const QString green = QStringLiteral(":/myImages/icons/green.ico");
const QString red = QStringLiteral(":/myImages/icons/red.ico");
const QString blue = QStringLiteral(":/myImages/icons/blue.ico");

// The learner's answer: from 7/8, operation 0x1011, to the tool at 1/254.
QByteArray learnerReply(const QByteArray &content)
{
    QByteArray f = QByteArray::fromHex("aaaa00070801231011" "01fe") + content + QByteArray(2, '\0');
    f[2] = char(11 + content.size());
    appendCrc(reinterpret_cast<uchar *>(f.data()) + 2, quint16(f.size() - 4));
    return f;
}

// The learner on the master side of a pseudo-terminal: every frame the tool
// wrote, and an answer to each.
struct LearnerPeer
{
    PseudoTerminal line;
    QByteArrayList requests;
    std::function<QByteArray(const QByteArray &)> answer;

    LearnerPeer()
    {
        line.onFrame = [this](const QByteArray &frame) {
            requests << frame;
            if (answer)
                line.write(answer(frame));
        };
    }
};

QString sqlite(const QString &statement)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {workDatabase.databaseName(), statement});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString libraryRows()
{
    return sqlite(QStringLiteral("select d.item||'/'||d.version||'/'||ifnull(c.item,'')||'='||ifnull(c.code,'') "
                                 "from tbl_remote_device d left join tbl_remote_code c on c.remote_device_id=d.id "
                                 "order by d.id,c.id"));
}

void choosePort(ThreadComboBox *list, const QString &path)
{
    list->QComboBox::addItem(path);
    list->QComboBox::setCurrentIndex(list->QComboBox::count() - 1);
}

QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

QStringList items(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

QStringList tableNames(const QTableWidget *table)
{
    QStringList names;
    for (const QStringList &row : PageFixture::rows(table))
        names << row.value(0);
    return names;
}

} // namespace

class TestIrLearner : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    // The emitter's window of 1-2, opened by opener, its pages built and shown.
    static QPointer<IREmitterMainPlatform> shownWindowOf(MyDialog &opener)
    {
        opener.setDeviceContext(1, 2, 0x0132, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        QPointer<IREmitterMainPlatform> window = IREmitterMainPlatform::create(&opener, false);
        window->buildPages();
        window->show();
        return window;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        subId = QStringLiteral("1");
        devId = QStringLiteral("254");
    }

    void init()
    {
        workDatabase.execDML(QStringLiteral("drop trigger if exists refuse"));
        workDatabase.execDML(QStringLiteral("delete from tbl_remote_device"));
        workDatabase.execDML(QStringLiteral("delete from tbl_remote_code"));
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        serialPort.close();
    }

    // Each mode's tabs and library; a close tells the opener and deletes the window.
    void windowTabs_data()
    {
        QTest::addColumn<bool>("learner");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("backupLibrary");
        QTest::newRow("library mode") << false << QStringList{"Infrared Tried Code", "Data Backup And Restore"} << 0;
        QTest::newRow("learner mode")
            << true << QStringList{"IR Learner", "Infrared Tried Code", "Data Backup And Restore"} << 1;
    }

    void windowTabs()
    {
        QFETCH(bool, learner);
        QFETCH(QStringList, titles);
        QFETCH(int, backupLibrary);
        IrCodeLibrary(IrCodeLibrary::EmitterLibrary).addDevice(QStringLiteral("Emitter TV"));
        IrCodeLibrary(IrCodeLibrary::LearnerLibrary).addDevice(QStringLiteral("Learner TV"));

        MyDialog opener;
        opener.setDeviceContext(1, 2, 0x0132, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        QPointer<IREmitterMainPlatform> window = IREmitterMainPlatform::create(&opener, learner);
        QSignalSpy closed(window.data(), &IREmitterMainPlatform::updateStatus);
        window->buildPages();
        window->show();
        QCOMPARE(tabTitles(window->tabWidget), titles);
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(qobject_cast<IREmitterPage3 *>(window->pageAt(titles.size() - 1))->libraryVersion, backupLibrary);
        QCOMPARE(window->pageAt(0)->deviceId, 2);
        // Tab 0 is loaded once all tabs exist: its own library only.
        if (learner)
            QCOMPARE(items(qobject_cast<IREmitterPage1 *>(window->pageAt(0))->comboBoxDevice), QStringList{"Learner TV"});
        else
            QCOMPARE(items(qobject_cast<IREmitterPage0 *>(window->pageAt(0))->comboBoxDevice), QStringList{"Emitter TV"});

        // For a person to look at.
        for (int i = 0; i < window->tabWidget->count(); ++i) {
            window->tabWidget->setCurrentIndex(i);
            const QString name = QStringLiteral("irlearner_%1_%2.png").arg(learner ? "learner" : "library").arg(i);
            QVERIFY(window->grab().save(TestEnv::screenshotPath(name)));
        }
        window->close();
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(window.isNull());
    }

    // A close asked while one of its pages saves lets the save end: the
    // window then goes, or stays on the page that says the save failed.
    void closeWaitsForASave_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("saved") << QByteArray(1, char(0xF8)) << "Success!";
        QTest::newRow("refused") << QByteArray(1, char(0xF5)) << "Failed To Save Probe!";
    }

    void closeWaitsForASave()
    {
        QFETCH(QByteArray, status);
        QFETCH(QString, said);
        QVERIFY(TestEnv::openLoopbackBus(QStringLiteral("127.0.0.2")));
        SimDevice sim(QHostAddress(QStringLiteral("127.0.0.2")), TestEnv::busPort(), 1, 2, 0x0132);
        sim.setReply(SavingProbe::code, status);
        sim.holdOperation(SavingProbe::code);
        MyDialog opener;
        QPointer<IREmitterMainPlatform> window = shownWindowOf(opener);
        QPointer<SavingProbe> probe = new SavingProbe(window);
        window->addPage(probe, QStringLiteral("Saving"));
        QSignalSpy messages(probe.data(), &MyDialog::signalsMessage);
        QVERIFY(probe->startJob(7));
        QTRY_COMPARE(sim.requestCount(SavingProbe::code), 1);
        window->close();
        QCoreApplication::processEvents();
        QVERIFY(window && window->isVisible());
        sim.releaseHeld();
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), said);
        if (said == QLatin1String("Success!")) {
            QTRY_VERIFY(window.isNull());
        } else {
            QTest::qWait(50);
            QVERIFY(window && window->isVisible());
            window->close();
            QTRY_VERIFY(window.isNull());
        }
        busSocket.closeSockets();
    }

    // This window's close and its tab switch end its own pages' jobs alone:
    // a save of another window, whose device answers late, ends with the
    // answer and says so.
    void anotherWindowsSaveGoesOn_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("closed") << true;
        QTest::newRow("tab switched") << false;
    }

    void anotherWindowsSaveGoesOn()
    {
        QFETCH(bool, close);
        QVERIFY(TestEnv::openLoopbackBus(QStringLiteral("127.0.0.2")));
        SimDevice sim(QHostAddress(QStringLiteral("127.0.0.2")), TestEnv::busPort(), 1, 2, 0x0132);
        sim.setReply(SavingProbe::code, QByteArray(1, char(0xF8)));
        sim.holdOperation(SavingProbe::code);
        MyDialog opener;
        QPointer<IREmitterMainPlatform> window = shownWindowOf(opener);
        SavingProbe elsewhere(nullptr);
        elsewhere.setDeviceContext(1, 2, 0x0132, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        QSignalSpy messages(&elsewhere, &MyDialog::signalsMessage);
        QVERIFY(elsewhere.startJob(7));
        QTRY_COMPARE(sim.requestCount(SavingProbe::code), 1);
        if (close)
            window->close();
        else
            window->tabWidget->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(elsewhere.isThreadRunning());
        sim.releaseHeld();
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Success!"));
        if (!close)
            window->close();
        QTRY_VERIFY(window.isNull());
        busSocket.closeSockets();
    }

    // Ready sends the start frame; a learned code is shown and the port closed.
    void learnCode()
    {
        LearnerPeer peer;
        QVERIFY(peer.line.isOpen());
        IREmitterPage1 page;
        choosePort(page.comboBoxComPort, peer.line.slavePath());
        QCOMPARE(page.stateIcon, gray);
        QCOMPARE(page.labelStatus->text(), QStringLiteral("Wait"));
        QVERIFY(!page.labelStatusIcon->pixmap(Qt::ReturnByValue).isNull());
        // The code comes again and again: the wait drops what came before it starts.
        QObject owner;
        QTimer again;
        peer.answer = [](const QByteArray &) { return learnerReply(QByteArray::fromHex("03f8")); };
        connect(&again, &QTimer::timeout, &owner, [&peer] { peer.line.write(learnerReply(QByteArray::fromHex("03f8030a1b2c"))); });
        again.start(100);
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.pushButtonReady_clicked();
        QVERIFY(waitIdle(&page));
        again.stop();
        QCOMPARE(peer.requests.value(0), QByteArray::fromHex("aaaa0c01fefffe1010ffff0388ad"));
        QCOMPARE(page.textEditCode->toPlainText(), QStringLiteral("0A 1B 2C"));
        QCOMPARE(page.stateIcon, red);
        QCOMPARE(page.labelStatus->text(), QStringLiteral("Ready For Getting Data"));
        QVERIFY(messages(spy).isEmpty());
        QVERIFY(!serialPort.isOpen());

        // The try sends those bytes; the learner's acknowledgement ends it idle, the code kept.
        peer.requests.clear();
        peer.answer = [](const QByteArray &) { return learnerReply(QByteArray::fromHex("05f8")); };
        page.pushButtonTry_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(peer.requests, QByteArrayList{QByteArray::fromHex("aaaa1001fefffe1010ffff05030a1b2cdcf0")});
        QCOMPARE(page.stateIcon, gray);
        QCOMPARE(page.textEditCode->toPlainText(), QStringLiteral("0A 1B 2C"));
        QVERIFY(!serialPort.isOpen());
    }

    // A learned-code frame the tool must not take, each followed by the true
    // code: the page shows the true one only.
    void spoiledLearnedCode_data()
    {
        QTest::addColumn<QByteArray>("spoiled");
        QByteArray otherTool = learnerReply(QByteArray::fromHex("03f803112233"));
        otherTool[10] = char(0xFD);
        otherTool[otherTool.size() - 2] = otherTool[otherTool.size() - 1] = '\0';
        appendCrc(reinterpret_cast<uchar *>(otherTool.data()) + 2, quint16(otherTool.size() - 4));
        QByteArray badCrc = learnerReply(QByteArray::fromHex("03f803112233"));
        badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x5A);
        QTest::newRow("count beyond the code it carries") << learnerReply(QByteArray::fromHex("03f805112233"));
        QTest::newRow("to another tool") << otherTool;
        QTest::newRow("bad CRC") << badCrc;
        QTest::newRow("cut short") << learnerReply(QByteArray::fromHex("03f803112233")).left(15);
    }

    void spoiledLearnedCode()
    {
        QFETCH(QByteArray, spoiled);
        LearnerPeer peer;
        IREmitterPage1 page;
        choosePort(page.comboBoxComPort, peer.line.slavePath());
        QObject owner;
        QTimer again;
        peer.answer = [](const QByteArray &) { return learnerReply(QByteArray::fromHex("03f8")); };
        connect(&again, &QTimer::timeout, &owner, [&peer, spoiled] {
            peer.line.write(spoiled + learnerReply(QByteArray::fromHex("03f8030a1b2c")));
        });
        again.start(100);
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.pushButtonReady_clicked();
        QVERIFY(waitIdle(&page));
        again.stop();
        QCOMPARE(page.textEditCode->toPlainText(), QStringLiteral("0A 1B 2C"));
        QCOMPARE(page.stateIcon, red);
        QVERIFY(messages(spy).isEmpty());
    }

    // No code within the wait, a refused start, and what is refused before the port opens.
    void learnFailures()
    {
        LearnerPeer peer;
        IREmitterPage1 page;
        page.codeWaitMs = 300;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);

        page.pushButtonReady_clicked();
        QCOMPARE(messages(spy), QStringList{"Please select COM port!"});
        QVERIFY(peer.requests.isEmpty());

        choosePort(page.comboBoxComPort, peer.line.slavePath());
        page.textEditCode->QTextEdit::setPlainText(QStringLiteral("01"));
        peer.answer = [](const QByteArray &) { return learnerReply(QByteArray::fromHex("03f8")); };
        page.pushButtonReady_clicked();
        // Ready empties the code at once.
        QVERIFY(page.textEditCode->toPlainText().isEmpty());
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.stateIcon, gray);
        QCOMPARE(messages(spy).size(), 1);
        QVERIFY(!serialPort.isOpen());

        peer.answer = [](const QByteArray &) { return learnerReply(QByteArray::fromHex("03f5")); };
        page.pushButtonReady_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy).last(), QStringLiteral("Failed To Ready For Learning The Code!"));
        QCOMPARE(peer.requests.size(), 4);

        page.pushButtonTry_clicked();
        QCOMPARE(messages(spy).last(), QStringLiteral("Please Learn IR Code!"));
        page.pushButtonUpload_clicked();
        QCOMPARE(messages(spy).last(), QStringLiteral("Please select device!"));
        QCOMPARE(peer.requests.size(), 4);
    }

    // Clear/Stop stays enabled under a job and ends a wait at once, without a message.
    void clearStopsTheWait()
    {
        LearnerPeer peer;
        IREmitterPage1 page;
        choosePort(page.comboBoxComPort, peer.line.slavePath());
        peer.answer = [](const QByteArray &) { return learnerReply(QByteArray::fromHex("03f8")); };
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.pushButtonReady_clicked();
        QTRY_COMPARE(page.stateIcon, green);
        QCOMPARE(page.labelStatus->text(), QStringLiteral("Status Of Learning Code"));
        QVERIFY(!page.pushButtonReady->isEnabled());
        QVERIFY(page.pushButtonClear->isEnabled());
        page.pushButtonClear->click();
        QVERIFY(!page.isThreadRunning());
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.stateIcon, gray);
        QVERIFY(page.pushButtonReady->isEnabled());
        QVERIFY(messages(spy).isEmpty());
        QVERIFY(!serialPort.isOpen());
    }

    // A tab change ends the learning wait and the next tab reloads its list.
    void tabChangeStopsLearning()
    {
        LearnerPeer peer;
        MyDialog opener;
        QPointer<IREmitterMainPlatform> window = IREmitterMainPlatform::create(&opener, true);
        window->buildPages();
        window->show();
        auto *learning = qobject_cast<IREmitterPage1 *>(window->pageAt(0));
        auto *tried = qobject_cast<IREmitterPage2 *>(window->pageAt(1));
        choosePort(learning->comboBoxComPort, peer.line.slavePath());
        peer.answer = [](const QByteArray &) { return learnerReply(QByteArray::fromHex("03f8")); };
        learning->pushButtonReady_clicked();
        QTRY_COMPARE(learning->stateIcon, green);
        IrCodeLibrary(IrCodeLibrary::LearnerLibrary).addDevice(QStringLiteral("Added meanwhile"));

        window->tabWidget->setCurrentIndex(1);
        QVERIFY(!learning->isThreadRunning());
        QVERIFY(waitIdle(learning));
        QVERIFY(!serialPort.isOpen());
        QCOMPARE(learning->stateIcon, gray);
        QCOMPARE(items(tried->comboBoxDevice), QStringList{"Added meanwhile"});
        QCOMPARE(tried->comboBoxDevice->currentIndex(), -1);
        window->close();
        QTRY_VERIFY(window.isNull());
    }

    // Upload stores the shown text; an existing comment is replaced only after a Yes.
    void uploadCode()
    {
        IrCodeLibrary learner(IrCodeLibrary::LearnerLibrary);
        learner.addDevice(QStringLiteral("TV"));
        learner.addCode(QStringLiteral("TV"), QStringLiteral("Power"), QStringLiteral("01"));
        IrCodeLibrary(IrCodeLibrary::EmitterLibrary).addDevice(QStringLiteral("TV"));
        IREmitterPage1 page;
        page.refresh();
        QCOMPARE(items(page.comboBoxDevice), QStringList{"TV"});
        page.comboBoxDevice->QComboBox::setCurrentIndex(0);
        QSignalSpy spy(&page, &MyDialog::signalsMessage);

        struct Case
        {
            QString comment;
            QMessageBox::StandardButton answer;
            QString message;
            QString rows;
        };
        const QList<Case> cases{
            {QString(), QMessageBox::Yes, "Comment can not be empty!", "TV/1/Power=01\nTV/0/="},
            {"a:b", QMessageBox::Yes, "The name can not contain ':'!", "TV/1/Power=01\nTV/0/="},
            {"Power", QMessageBox::No, QString(), "TV/1/Power=01\nTV/0/="},
            {"Power", QMessageBox::Yes, "Success!", "TV/1/Power=0A 1B 2C\nTV/0/="},
            {"Bob's", QMessageBox::Yes, "Success!", "TV/1/Power=0A 1B 2C\nTV/1/Bob's=0A 1B 2C\nTV/0/="},
        };
        for (const Case &c : cases) {
            UserPrompt::setResponder([&c](const UserPrompt::Request &) { return UserPrompt::Answer{c.answer, {}}; });
            spy.clear();
            page.textEditCode->QTextEdit::setPlainText(QStringLiteral("0A 1B 2C"));
            page.lineEditComment->QLineEdit::setText(c.comment);
            page.pushButtonUpload_clicked();
            QCOMPARE(messages(spy), c.message.isEmpty() ? QStringList() : QStringList{c.message});
            QCOMPARE(libraryRows(), c.rows);
        }
        QVERIFY(page.textEditCode->toPlainText().isEmpty());
        QVERIFY(page.lineEditComment->text().isEmpty());
        QCOMPARE(page.comboBoxDevice->currentText(), QStringLiteral("TV"));
        QCOMPARE(page.stateIcon, gray);

        // A failing statement is reported, not "Success!".
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse before insert on tbl_remote_code begin select raise(abort,'no'); end")));
        page.textEditCode->QTextEdit::setPlainText(QStringLiteral("0A"));
        page.lineEditComment->QLineEdit::setText(QStringLiteral("Mute"));
        spy.clear();
        page.pushButtonUpload_clicked();
        QCOMPARE(messages(spy), QStringList{"The IR library could not be updated!"});
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: insert into tbl_remote_code")), QString());
        QCOMPARE(page.textEditCode->toPlainText(), QStringLiteral("0A"));
    }

    // The library page: its own library, the code text with ';' as line breaks, delete.
    void libraryPage()
    {
        IrCodeLibrary emitter(IrCodeLibrary::EmitterLibrary);
        emitter.addDevice(QStringLiteral("TV"));
        emitter.addCode(QStringLiteral("TV"), QStringLiteral("Power"), QStringLiteral("A1;B2"));
        emitter.addCode(QStringLiteral("TV"), QStringLiteral("Mute"), QStringLiteral("0A 1B"));
        IrCodeLibrary learner(IrCodeLibrary::LearnerLibrary);
        learner.addDevice(QStringLiteral("TV"));
        learner.addDevice(QStringLiteral("Fan"));
        learner.addCode(QStringLiteral("TV"), QStringLiteral("Power"), QStringLiteral("FF"));

        IREmitterPage0 page;
        page.refresh();
        QCOMPARE(items(page.comboBoxDevice), QStringList{"TV"});
        QCOMPARE(page.comboBoxDevice->currentIndex(), -1);
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.pushButtonDelete_clicked();
        QCOMPARE(messages(spy), QStringList{"Please select device!"});

        page.comboBoxDevice->QComboBox::setCurrentIndex(0);
        QCOMPARE(items(page.comboBoxCode), (QStringList{"Power", "Mute"}));
        QCOMPARE(page.comboBoxCode->currentIndex(), -1);
        QVERIFY(page.textEditCode->toPlainText().isEmpty());
        page.pushButtonComment_clicked();
        QCOMPARE(messages(spy).last(), QStringLiteral("Please select code!"));

        page.comboBoxCode->QComboBox::setCurrentIndex(0);
        QCOMPARE(page.textEditCode->document()->blockCount(), 2);
        QCOMPARE(page.textEditCode->document()->firstBlock().text().trimmed(), QStringLiteral("A1"));
        QCOMPARE(page.textEditCode->document()->lastBlock().text(), QStringLiteral("B2"));
        page.comboBoxCode->QComboBox::setCurrentIndex(1);
        QCOMPARE(page.textEditCode->toPlainText(), QStringLiteral("0A 1B"));

        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::No, {}}; });
        page.pushButtonDelete_clicked();
        QCOMPARE(libraryRows(), QStringLiteral("TV/0/Power=A1;B2\nTV/0/Mute=0A 1B\nTV/1/Power=FF\nFan/1/="));
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
        page.pushButtonDelete_clicked();
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));
        QCOMPARE(libraryRows(), QStringLiteral("TV/0/Power=A1;B2\nTV/1/Power=FF\nFan/1/="));
        QCOMPARE(page.comboBoxDevice->currentIndex(), -1);
        QCOMPARE(page.comboBoxCode->count(), 0);

        IREmitterPage2 tried;
        tried.refresh();
        QCOMPARE(items(tried.comboBoxDevice), (QStringList{"TV", "Fan"}));
    }

    // Test Code: the shown code's bytes, the learner's answer, and a code too long for one frame.
    void testCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("message");
        QTest::newRow("acknowledged") << "0a  1B 2c" << true << 1 << "Success!";
        QTest::newRow("no answer") << "0A 1B 2C" << false << 3 << "Failed To Test The Code!";
        QTest::newRow("too long") << QStringLiteral("01 ").repeated(SerialPort::maxCodeLength + 1) << true << 0
                                  << "Failed To Test The Code!";
    }

    void testCode()
    {
        QFETCH(QString, code);
        QFETCH(bool, answers);
        QFETCH(int, frames);
        QFETCH(QString, message);
        IrCodeLibrary learner(IrCodeLibrary::LearnerLibrary);
        learner.addDevice(QStringLiteral("TV"));
        learner.addCode(QStringLiteral("TV"), QStringLiteral("Power"), code);
        LearnerPeer peer;
        if (answers)
            peer.answer = [](const QByteArray &) { return learnerReply(QByteArray::fromHex("05f8")); };
        IREmitterPage2 page;
        page.refresh();
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.pushButtonTest_clicked();
        QCOMPARE(messages(spy), QStringList{"Please select COM port!"});
        choosePort(page.comboBoxComPort, peer.line.slavePath());
        page.pushButtonTest_clicked();
        QCOMPARE(messages(spy).last(), QStringLiteral("Code context can not be empty!"));

        page.comboBoxDevice->QComboBox::setCurrentIndex(0);
        page.comboBoxCode->QComboBox::setCurrentIndex(0);
        spy.clear();
        page.pushButtonTest_clicked();
        if (frames > 0)
            QVERIFY(!page.pushButtonTest->isEnabled());
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy), QStringList{message});
        QCOMPARE(peer.requests.size(), frames);
        for (const QByteArray &frame : peer.requests)
            QCOMPARE(frame, QByteArray::fromHex("aaaa1001fefffe1010ffff05030a1b2cdcf0"));
        QVERIFY(page.pushButtonTest->isEnabled());
        QVERIFY(!serialPort.isOpen());
    }

    void deviceSetup()
    {
        IrCodeLibrary(IrCodeLibrary::EmitterLibrary).addDevice(QStringLiteral("TV"));
        IrCodeLibrary learner(IrCodeLibrary::LearnerLibrary);
        learner.addDevice(QStringLiteral("AC"));
        learner.addCode(QStringLiteral("AC"), QStringLiteral("Off"), QStringLiteral("01"));
        IREmitterDeviceSetupDlg dialog;
        dialog.libraryVersion = 1;
        dialog.loadDevices();
        QCOMPARE(tableNames(dialog.irEmitterDeviceTableWidget), QStringList{"AC"});
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);

        struct Step
        {
            std::function<void()> act;
            QString message;
            QStringList table;
            QString rows;
        };
        auto type = [&dialog](const QString &text) { dialog.lineEditComment->QLineEdit::setText(text); };
        auto select = [&dialog](int row) {
            dialog.irEmitterDeviceTableWidget->selectRow(row);
            dialog.irEmitterDeviceTableWidgetItemClicked(dialog.irEmitterDeviceTableWidget->QTableWidget::item(row, 0));
        };
        const QList<Step> steps{
            {[&] { type(QString()); dialog.pushButtonAdd_clicked(); }, "Comment can not be empty!", {"AC"},
             "TV/0/=\nAC/1/Off=01"},
            {[&] { type("AC"); dialog.pushButtonAdd_clicked(); }, "The comment has existed!", {"AC"},
             "TV/0/=\nAC/1/Off=01"},
            {[&] { type("TV"); dialog.pushButtonAdd_clicked(); }, "Success!", {"AC", "TV"},
             "TV/0/=\nAC/1/Off=01\nTV/1/="},
            {[&] { type("ac"); dialog.pushButtonModify_clicked(); }, "Please select item you want to modify!",
             {"AC", "TV"}, "TV/0/=\nAC/1/Off=01\nTV/1/="},
            {[&] { select(0); type("TV"); dialog.pushButtonModify_clicked(); }, "The comment has existed!",
             {"AC", "TV"}, "TV/0/=\nAC/1/Off=01\nTV/1/="},
            {[&] { select(0); dialog.pushButtonModify_clicked(); }, "Success!", {"AC", "TV"},
             "TV/0/=\nAC/1/Off=01\nTV/1/="},
            {[&] { type("Hall AC"); dialog.pushButtonModify_clicked(); }, "Success!", {"Hall AC", "TV"},
             "TV/0/=\nHall AC/1/Off=01\nTV/1/="},
            {[&] { select(0); dialog.pushButtonDelete_clicked(); }, "Success!", {"TV"}, "TV/0/=\nTV/1/="},
        };
        for (const Step &step : steps) {
            spy.clear();
            step.act();
            QCOMPARE(messages(spy), QStringList{step.message});
            QCOMPARE(tableNames(dialog.irEmitterDeviceTableWidget), step.table);
            QCOMPARE(libraryRows(), step.rows);
        }
        QVERIFY(dialog.lineEditComment->text().isEmpty());
        QCOMPARE(dialog.lineEditComment->maxLength(), 20);
    }

    void codeComment()
    {
        IrCodeLibrary emitter(IrCodeLibrary::EmitterLibrary);
        emitter.addDevice(QStringLiteral("TV"));
        emitter.addCode(QStringLiteral("TV"), QStringLiteral("Power"), QStringLiteral("01"));
        IrCodeLibrary learner(IrCodeLibrary::LearnerLibrary);
        learner.addDevice(QStringLiteral("TV"));
        learner.addCode(QStringLiteral("TV"), QStringLiteral("Power"), QStringLiteral("02"));
        learner.addCode(QStringLiteral("TV"), QStringLiteral("Mute"), QStringLiteral("03"));

        struct Case
        {
            QString name;
            QString message;
            bool accepted;
            QString rows;
        };
        const QString before = QStringLiteral("TV/0/Power=01\nTV/1/Power=02\nTV/1/Mute=03");
        const QList<Case> cases{
            {QString(), "Code comment can not be empty!", false, before},
            {"Mute", "The code comment has existed!", false, before},
            {"Power", "Success!", true, before},
            {"mute", "Success!", true, "TV/0/Power=01\nTV/1/mute=02\nTV/1/Mute=03"},
        };
        for (const Case &c : cases) {
            workDatabase.execDML(QStringLiteral("update tbl_remote_code set item='Power' where code='02'"));
            IREmitterCodeCommentDlg dialog;
            dialog.deviceItem = QStringLiteral("TV");
            dialog.codeItem = QStringLiteral("Power");
            dialog.libraryVersion = 1;
            dialog.loadFields();
            QCOMPARE(dialog.labelDevice->textFormat(), Qt::PlainText);
            QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
            dialog.lineEditComment->QLineEdit::setText(c.name);
            dialog.pushButtonOk_clicked();
            QCOMPARE(messages(spy), QStringList{c.message});
            QCOMPARE(dialog.result() == QDialog::Accepted, c.accepted);
            QCOMPARE(libraryRows(), c.rows);
        }
    }

    // Backup through the dialog, restore of the file through the other.
    void backupAndRestore()
    {
        IrCodeLibrary learner(IrCodeLibrary::LearnerLibrary);
        learner.addDevice(QStringLiteral("TV"));
        learner.addDevice(QStringLiteral("Fan"));
        learner.addDevice(QStringLiteral("AC"));
        learner.addCode(QStringLiteral("TV"), QStringLiteral("Power"), QStringLiteral("0A 1B"));
        learner.addCode(QStringLiteral("AC"), QStringLiteral("Off"), QStringLiteral("2C"));
        learner.addCode(QStringLiteral("TV"), QStringLiteral("Mute"), QStringLiteral("3D"));
        const QString path = folder.filePath(QStringLiteral("ir.dat"));
        QFile::remove(path);

        IREmitterDataBackupDlg backup;
        backup.libraryVersion = 1;
        QSignalSpy backupSaid(&backup, &MyDialog::signalsMessage);
        backup.pushButtonBackup_clicked();
        backup.loadDevices();
        backup.pushButtonBackup_clicked();
        backup.checkBoxSelectAll->setChecked(true);
        // A click takes the tick off Fan again.
        backup.irEmitterDeviceTableWidgetItemClicked(backup.irEmitterDeviceTableWidget->QTableWidget::item(1, 0));
        backup.pushButtonBackup_clicked();
        UserPrompt::setResponder([&path](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, path}; });
        backup.pushButtonSaveAs_clicked();
        backup.pushButtonBackup_clicked();
        QCOMPARE(messages(backupSaid), (QStringList{"No items", "Please select item you want to backup!",
                                                    "Save as file path can not be empty!", "Success!"}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("TV:Power:0A 1B\r\nTV:Mute:3D\r\nAC:Off:2C\r\n"));
        file.close();

        // Restored into the emitter library beside a TV it has.
        IrCodeLibrary(IrCodeLibrary::EmitterLibrary).addDevice(QStringLiteral("TV"));
        IREmitterDataRestoreDlg restore;
        restore.libraryVersion = 0;
        QSignalSpy restoreSaid(&restore, &MyDialog::signalsMessage);
        restore.pushButtonRestore_clicked();
        restore.pushButtonBrowse_clicked();
        QCOMPARE(tableNames(restore.irEmitterDeviceTableWidget), (QStringList{"TV", "AC"}));
        QString remembered;
        readIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("irEmitterDataRestore"), remembered);
        QCOMPARE(remembered, folder.path());
        restore.pushButtonRestore_clicked();
        // A click on the row's box ticks it once.
        restore.show();
        QTableWidget *devices = restore.irEmitterDeviceTableWidget;
        const QRect box = devices->visualItemRect(devices->item(0, 0));
        QTest::mouseClick(devices->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(box.left() + 10, box.center().y()));
        QCOMPARE(devices->item(0, 0)->checkState(), Qt::Checked);
        restore.pushButtonRestore_clicked();
        QCOMPARE(messages(restoreSaid),
                 (QStringList{"No items", "Please select item you want to restore!", "Success!"}));
        QCOMPARE(sqlite(QStringLiteral("select d.item||':'||c.item||':'||c.code from tbl_remote_device d join "
                                       "tbl_remote_code c on c.remote_device_id=d.id where d.version=0 order by c.id")),
                 QStringLiteral("TV 1:Power:0A 1B\nTV 1:Mute:3D"));

        // A failing insert keeps nothing of the restore and says so.
        const QString rows = libraryRows();
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse before insert on tbl_remote_code when new.item='Mute' begin select raise(abort,'no'); end")));
        restore.checkBoxSelectAll->setChecked(true);
        restoreSaid.clear();
        restore.pushButtonRestore_clicked();
        QCOMPARE(messages(restoreSaid), QStringList{"The IR library could not be updated!"});
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: insert into tbl_remote_code")), QString());
        QCOMPARE(libraryRows(), rows);
        QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger refuse")));

        // A file that cannot be read: the path shows, the table is empty.
        const QString missing = folder.filePath(QStringLiteral("missing.dat"));
        UserPrompt::setResponder([&missing](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, missing}; });
        restoreSaid.clear();
        restore.pushButtonBrowse_clicked();
        QCOMPARE(restore.labelFilePath->text(), missing);
        QCOMPARE(restore.irEmitterDeviceTableWidget->QTableWidget::rowCount(), 0);
        QVERIFY(messages(restoreSaid).value(0).startsWith(QStringLiteral("Cannot open file: ")));
    }

    // A line with a zero byte or bytes that are no UTF-8 is said, never
    // dropped: Browse names it, and Restore adds nothing from such a file.
    void damagedBackupFileIsReported()
    {
        const QString path = folder.filePath(QStringLiteral("damaged.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("TV:Power:0A", 11) + QByteArray(1, '\0') + QByteArray(" 1B\r\nTV:Mute:3D\r\nAC:Off:\xff\xfe\r\n"
                                                                                "AC:On:2C\r\nTV:Up:\xc3\r\n"));
        file.close();
        const QString rows = libraryRows();
        UserPrompt::setResponder([&path](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, path}; });
        IREmitterDataRestoreDlg restore;
        restore.libraryVersion = 1;
        QSignalSpy said(&restore, &MyDialog::signalsMessage);
        restore.pushButtonBrowse_clicked();
        QCOMPARE(tableNames(restore.irEmitterDeviceTableWidget), (QStringList{"TV", "AC"}));
        QCOMPARE(messages(said), QStringList{"These lines of the file cannot be read: 1, 3, 5"});
        restore.checkBoxSelectAll->setChecked(true);
        said.clear();
        restore.pushButtonRestore_clicked();
        QCOMPARE(messages(said), QStringList{"These lines of the file cannot be read: 1, 3, 5"});
        QCOMPARE(libraryRows(), rows);
    }
};

QTEST_MAIN(TestIrLearner)
#include "tst_irlearner.moc"
