// The sequence pages and their dialogs against the simulated device: the
// sequence and step reads with their byte examples, the DMX controller's
// existence bitmap, the run, the step, sequence, add and delete dialogs
// written out byte by byte (new numbers never wrap onto sequence 0), and the
// RGBW dimmer's steps, whose colour bytes stay the device's until a colour
// is picked.
#include "broadcastsocket.h"
#include "buspeer.h"
#include "busrequests.h"
#include "cellkeys.h"
#include "commentdialogs.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "rgbwsequencepage.h"
#include "sequencepage.h"
#include "sequencesetupdlg.h"
#include "sequenceslotdialogs.h"
#include "simdevice.h"
#include "stepsetupdlg.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScroller>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using B = SimDevice::Behaviour;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QByteArray stored(const QByteArray &text)
{
    return text + QByteArray(20 - text.size(), char(0xFF));
}

QByteArray body(const QByteArray &datagram)
{
    return datagram.mid(25, uchar(datagram.at(16)) - 11);
}

QList<QStringList> rows(const QTableWidget *table)
{
    QList<QStringList> all;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            texts << (item ? item->text() : QString());
        }
        all << texts;
    }
    return all;
}

void click(QTableWidget *table, int r, int c = 0)
{
    emit table->itemClicked(table->item(r, c));
}

void choose(QTableWidget *table, int r, int c, int index)
{
    auto *combo = qobject_cast<QComboBox *>(table->cellWidget(r, c));
    QVERIFY(combo);
    PageFixture::pick(combo, index);
    emit combo->activated(index);
}


// The user's hands on a dialog's table, one step after another: "open r",
// "pick r c index", "type r c text", "time r c field value", "sync c".
void apply(QTableWidget *table, const QString &hands, const std::function<void(int)> &sync)
{
    for (const QString &step : hands.split(QStringLiteral("; "))) {
        const QStringList w = step.split(QLatin1Char(' '));
        if (w.at(0) == QLatin1String("sync")) {
            sync(w.at(1).toInt());
            continue;
        }
        const int r = w.at(1).toInt();
        click(table, r);
        if (w.at(0) == QLatin1String("pick")) {
            choose(table, r, w.at(2).toInt(), w.at(3).toInt());
        } else if (w.at(0) == QLatin1String("type")) {
            auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(r, w.at(2).toInt()));
            QVERIFY(edit);
            edit->selectAll();
            QTest::keyClicks(edit, w.at(3));
        } else if (w.at(0) == QLatin1String("time")) {
            PageFixture::stepCellTime(table, r, w.at(2).toInt(), w.at(3).toInt(), w.at(4).toInt());
        }
    }
}

// Types text key by key as a keyboard does, characters outside ASCII too.
void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// A person's double-click on a cell: a click, then the double-click.
void doubleClickCell(QTableWidget *table, int row, int column)
{
    QScroller::ungrabGesture(table->viewport());
    const QPoint centre = table->visualRect(table->model()->index(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void answerYes()
{
    UserPrompt::setResponder([](const UserPrompt::Request &) {
        UserPrompt::Answer answer;
        answer.button = QMessageBox::Yes;
        return answer;
    });
}

} // namespace

class TestSequencePages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // Two areas; sequence 1 forward and backward, unlimited, three steps;
    // sequence 2 of mode 5 and run count 100, no steps.
    void module(quint16 type)
    {
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, type, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        device->setReply(0x0004, hex("000000000201010200"));
        device->setResponder(0xF00A, [](const QByteArray &d) { return body(d).left(1) + stored("Hall"); });
        device->setResponder(0xF028, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(2) + stored("Seq" + QByteArray::number(r.at(1)));
        });
        device->setResponder(0x0012, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(2) + (r.at(1) == 1 ? hex("020300") : hex("050064"));
        });
        device->setResponder(0x0014, [](const QByteArray &d) {
            const QByteArray r = body(d);
            const char *steps[] = {"0102f2", "00025d", "0dffff"};
            return r.left(3) + hex(steps[qBound(1, int(r.at(2)), 3) - 1]);
        });
        device->setResponder(0xF024, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(2) + stored("Scene" + QByteArray::number(r.at(1)));
        });
        for (quint16 write : {0x0016, 0x0018, 0x001A, 0xF069, 0xF06B, 0xF072})
            device->setReply(write, hex("f8"));
    }

    // Sequence 1 runs 20 steps of scene 1, 0x012C tenths each; sequence 2
    // three of scene 2, 0x0064 tenths each.
    void twentyAndThreeSteps()
    {
        device->setResponder(0x0012, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(2) + (r.at(1) == 1 ? hex("021400") : hex("020300"));
        });
        device->setResponder(0x0014, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(3) + (r.at(1) == 1 ? hex("01012c") : hex("020064"));
        });
    }

    // The page shown and read, sequence 2 picked and read, then sequence 1
    // picked again, its fifth step's read kept on its way: four of its 20
    // steps are shown as the job waits.
    std::unique_ptr<SequenceTemplate0> readingSequenceOne()
    {
        twentyAndThreeSteps();
        auto page = readPage<SequenceTemplate0>(600);
        if (!page)
            return nullptr;
        page->resize(1400, 700);
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get()) || rows(page->stepTable).size() != 20)
            return nullptr;
        PageFixture::clickCell(page->sequenceTable, 1, 0);
        if (!waitIdle(page.get()) || rows(page->stepTable).size() != 3)
            return nullptr;
        device->setHoldWhen([](const QByteArray &request) {
            return BusRequests::operationOf(request) == 0x0014 && BusRequests::contentOf(request) == hex("010105");
        });
        PageFixture::clickCell(page->sequenceTable, 0, 0);
        if (!QTest::qWaitFor([this] { return device->heldCount() > 0; }) || rows(page->stepTable).size() != 4)
            return nullptr;
        device->setHoldWhen(nullptr);
        return page;
    }

    template <class Page>
    std::unique_ptr<Page> readPage(int type)
    {
        auto page = std::make_unique<Page>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Module"), QStringLiteral("MD"), QString());
        page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

    // The sequence setup of the page's area 1, reading the device.
    template <class Page>
    static void openSetup(SequenceSetupDlg &dialog, Page &page)
    {
        dialog.setDeviceContext(1, 2, 600, page.info, page.model, QString());
        dialog.srcTable = page.sequenceTable;
        dialog.areaNo = 1;
        dialog.initDevice();
    }

    // What the page hands its step setup: sequence 1 of area 1, three scenes.
    static void handSteps(StepSetupDlg &dialog, SequenceTemplate0 &page)
    {
        dialog.setDeviceContext(1, 2, 600, page.info, page.model, QString());
        dialog.srcTable = page.stepTable;
        dialog.currentSequenceText = page.currentSequenceLabel->text();
        dialog.areaNo = 1;
        dialog.sequenceNo = 1;
        dialog.sceneCount = 3;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        answerYes();
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        module(600);
    }

    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // Modes, run counts, step times and scenes as the device's bytes give them;
    // scene 0 and one above the scene count read no comment.
    void moduleRead()
    {
        auto page = readPage<SequenceTemplate0>(600);
        QVERIFY(page);
        QCOMPARE(rows(page->sequenceTable),
                 (QList<QStringList>{{"1", "Seq1", "Forward And Backward Mode", "Unlimited", "3"},
                                     {"2", "Seq2", "Invalid", "", "0"}}));
        QCOMPARE(rows(page->stepTable), (QList<QStringList>{{"1", "1-Scene1", "1:15:4"},
                                                            {"2", "Invalid", "1:0:5"},
                                                            {"3", "Invalid", "109:13:5"}}));
        QCOMPARE(BusPeer::contentsHex(*device, 0xF024), QStringList{"01 01"});
        QCOMPARE(page->currentSequenceLabel->text(), QStringLiteral("1-Seq1"));
        QCOMPARE(page->stepCountLabel->text(), QStringLiteral("3"));
        // A sequence without steps cannot run; the first one can.
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        click(page->sequenceTable, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->stepTable->QTableWidget::rowCount(), 0);
        page->pushButtonSequenceRun_clicked();
        QCOMPARE(messages(said), QStringList{notRead});
        click(page->sequenceTable, 0);
        QVERIFY(waitIdle(page.get()));
        // The run's reply need not be addressed to the tool.
        device->setBehaviour(0x001A, B::WrongTarget);
        said.clear();
        page->pushButtonSequenceRun_clicked();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(messages(said).isEmpty());
        QCOMPARE(BusPeer::contentsHex(*device, 0x001A), QStringList{"01 01"});
    }

    // The DMX controller lists what its bitmap marks: N = 10, 0x05 0x02 gives 1, 3 and 10.
    void dmxBitmap_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("1, 3 and 10") << hex("010a0502") << QStringList{"1", "3", "10"};
        QTest::newRow("none") << hex("0100") << QStringList{};
        QTest::newRow("bits past N do not count") << hex("0103ff") << QStringList{"1", "2", "3"};
    }

    void dmxBitmap()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, listed);
        module(32);
        device->setReply(0xF067, reply);
        device->setResponder(0x0012, [](const QByteArray &d) { return body(d).left(2) + hex("000000"); });
        auto page = readPage<SequenceTemplate2>(32);
        QVERIFY(page);
        QStringList numbers;
        for (const QStringList &r : rows(page->sequenceTable))
            numbers << r.at(0);
        QCOMPARE(numbers, listed);
        QCOMPARE(page->sequenceCountLabel->text(), QString::number(listed.size()));
    }

    // The sequence list read whole once, then cut at its k-th sequence (its
    // record a byte short, or its comment unanswered): the table shows none
    // of the sequences before it, and the buttons on the list refuse,
    // sending nothing.
    void aCutSequenceListShowsNoSequence_data()
    {
        QTest::addColumn<bool>("dmx");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<QString>("said");
        QTest::newRow("module, sequence 2's record short") << false << 0x0012 << 2 << "Get 2th Sequence (Time Out)!";
        QTest::newRow("module, sequence 2's comment silent") << false << 0xF028 << 2 << "Get 2th Sequence (Time Out)!";
        // Sequences 1, 3 and 10 marked.
        QTest::newRow("DMX, the second (3) record short") << true << 0x0012 << 3 << "Get 3th Sequence (Time Out)!";
        QTest::newRow("DMX, the third (10) comment silent") << true << 0xF028 << 10 << "Get 10th Sequence (Time Out)!";
    }

    void aCutSequenceListShowsNoSequence()
    {
        QFETCH(bool, dmx);
        QFETCH(int, operation);
        QFETCH(int, sequence);
        QFETCH(QString, said);
        std::unique_ptr<SequencePage> page;
        if (dmx) {
            module(32);
            device->setReply(0xF067, hex("010a0502"));
            page = readPage<SequenceTemplate2>(32);
        } else {
            page = readPage<SequenceTemplate0>(600);
        }
        QVERIFY(page);
        QCOMPARE(page->sequenceTable->QTableWidget::rowCount(), dmx ? 3 : 2);

        const auto cut = [sequence](const QByteArray &content) { return content == QByteArray(1, char(1)) + char(sequence); };
        if (operation == 0xF028) {
            device->setSilentWhen(0xF028, cut);
        } else {
            device->setResponder(0x0012, [cut](const QByteArray &d) {
                const QByteArray r = body(d);
                return r.left(2) + (cut(r.left(2)) ? hex("0203") : hex("020300"));
            });
        }
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spy), QStringList{said});
        QCOMPARE(rows(page->sequenceTable), QList<QStringList>());

        device->clearRequests();
        spy.clear();
        page->pushButtonSequence_clicked();
        page->pushButtonComment_clicked();
        page->pushButtonStep_clicked();
        page->pushButtonSequenceRun_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spy), QVector<QString>(4, notRead).toList());
        QCOMPARE(device->requests(), QList<QByteArray>());
    }

    // Whatever the add dialog did, the page reads the area's sequences again when it closes.
    void dmxRereadsAfterAdd()
    {
        module(32);
        device->setReply(0xF067, hex("01020100"));
        device->setReply(0xF070, hex("05"));
        device->setResponder(0x0012, [](const QByteArray &d) { return body(d).left(2) + hex("000000"); });
        auto page = readPage<SequenceTemplate2>(32);
        QVERIFY(page);
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        closer.start(20);
        page->pushButtonSequenceAdd_clicked();
        closer.stop();
        QVERIFY(waitIdle(page.get()));
        // The page read its one sequence's comment twice: at the first read and after the dialog.
        QCOMPARE(page->sequenceTable->QTableWidget::rowCount(), 1);
        QCOMPARE(BusPeer::contentsHex(*device, 0xF028), (QStringList{"01 01", "01 01"}));
    }

    // Steps: a time of 5 and 3 fields sends 3030 (0x0BD6); over 60 minutes is capped.
    void stepSave()
    {
        auto page = readPage<SequenceTemplate0>(600);
        QVERIFY(page);
        StepSetupDlg dialog(page.get());
        handSteps(dialog, *page);
        dialog.loadStepTable();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(dialog.sceneItems(), (QStringList{"Invalid", "1-Scene1", "2-Scene2", "3-Scene3"}));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        click(dialog.table(), 1);
        choose(dialog.table(), 1, 1, 3);
        PageFixture::stepCellTime(dialog.table(), 1, 2, 0, 60);   // 60:0:5
        QCOMPARE(messages(said), QStringList{"Over allowable time 60 minute"});
        // A time of two fields, the tenths missing.
        dialog.table()->item(2, 2)->setText(QStringLiteral("5:3"));
        dialog.table()->setCellEdited(2, 2, true);
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0x0016), (QStringList{"01 01 02 03 8c a0", "01 01 03 0d 0b d6"}));
        QCOMPARE(rows(page->stepTable).at(1), (QStringList{"2", "3-Scene3", "60:0:0"}));
    }

    // While job 1 reads the scene names, the step table takes no input (a
    // click on a row opens no editor, so Save has nothing to send); once they
    // came, a scene picked goes out.
    // Area 2 picked while job 1 still reads area 1's sequences: the combo
    // and the tables show area 1 until the job ends, then area 2's
    // sequences are read.
    void areaPickedDuringAJobIsReadWhenItEnds()
    {
        auto page = std::make_unique<SequenceTemplate0>();
        page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Module"), QStringLiteral("MD"), QString());
        page->show();
        device->setHoldWhen([](const QByteArray &request) {
            return BusRequests::operationOf(request) == 0xF028 && BusRequests::contentOf(request) == hex("0102");
        });
        page->refresh();
        QVERIFY(QTest::qWaitFor([this] { return device->heldCount() > 0; }));
        QCOMPARE(page->areaSelector()->count(), 2);
        PageFixture::pick(page->areaSelector(), 1);
        QCOMPARE(page->areaNumber(), 1);
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->areaNumber(), 2);
        QCOMPARE(BusPeer::contentsHex(*device, 0xF028), (QStringList{"01 01", "01 02", "02 01", "02 02"}));
        QCOMPARE(BusPeer::contentsHex(*device, 0x0014).mid(3), (QStringList{"02 01 01", "02 01 02", "02 01 03"}));
        QCOMPARE(rows(page->sequenceTable).size(), 2);
        QCOMPARE(page->currentSequenceLabel->text(), QStringLiteral("1-Seq1"));
    }

    // An area picked whose sequences do not come: nothing of the area left
    // stays named, its sequence, mode or step.
    void anAreaWhoseReadFailedNamesNothingOfTheOther()
    {
        auto page = readPage<SequenceTemplate0>(600);
        QVERIFY(page);
        QCOMPARE(page->currentSequenceLabel->text(), QStringLiteral("1-Seq1"));
        QVERIFY(!page->modeLabel->text().isEmpty());
        device->setSilentWhen(0xF028, [](const QByteArray &content) { return content.startsWith(char(2)); });
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(page->areaSelector(), 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->areaNumber(), 2);
        QCOMPARE(messages(spy), QStringList{"Get 1th Sequence (Time Out)!"});
        QCOMPARE(rows(page->sequenceTable), QList<QStringList>());
        for (const ThreadLabel *label : {page->currentSequenceLabel, page->modeLabel, page->currentStepLabel})
            QCOMPARE(label->text(), QString());
    }

    // A key typed on step 1's cells as a person types it: its "Step NO."
    // clicked, Right to the cell, the key. A cell whose editor leaves the
    // key (the time control) drops it and the dialog stays; the scene box
    // finds a scene by its first letter. Left, the cell shows what goes.
    void aKeyTypedOnAStepCell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        for (const auto &key : CellKeys::typedKeys())
            QTest::newRow(qPrintable(QStringLiteral("time, %1").arg(key.first))) << 2 << key.second << "1:15:4";
        // Space opens the box's list.
        for (const auto &key : CellKeys::typedKeys()) {
            if (key.second != Qt::Key_Space)
                QTest::newRow(qPrintable(QStringLiteral("scene, %1").arg(key.first))) << 1 << key.second << "1-Scene1";
        }
        QTest::newRow("scene, its number's digit") << 1 << int(Qt::Key_2) << "2-Scene2";
        QTest::newRow("scene, its first letter") << 1 << int(Qt::Key_I) << "Invalid";
    }

    void aKeyTypedOnAStepCell()
    {
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(QString, shown);
        auto page = readPage<SequenceTemplate0>(600);
        QVERIFY(page);
        StepSetupDlg dialog(page.get());
        handSteps(dialog, *page);
        dialog.resize(900, 500);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.loadStepTable();
        QVERIFY(waitIdle(&dialog));
        const QString typed = CellKeys::typeAt(dialog.table(), 0, column, key);
        QVERIFY2(typed.isEmpty(), qPrintable(typed));
        QVERIFY(dialog.isVisible());
        QCOMPARE(CellKeys::shownAfterLeaving(dialog.table(), 0, column), shown);
    }

    void stepsTakeNoInputWhileScenesAreRead()
    {
        auto page = readPage<SequenceTemplate0>(600);
        QVERIFY(page);
        StepSetupDlg dialog(page.get());
        handSteps(dialog, *page);
        dialog.show();
        // Scene 2's comment is kept on its way.
        device->setHoldWhen([](const QByteArray &request) {
            return BusRequests::operationOf(request) == 0xF024 && BusRequests::contentOf(request) == hex("0102");
        });
        dialog.loadStepTable();
        QVERIFY(QTest::qWaitFor([this] { return device->heldCount() > 0; }));
        QVERIFY(dialog.isThreadRunning());
        QVERIFY(!dialog.table()->isEnabled());
        PageFixture::clickCell(dialog.table(), 1, 1);
        QVERIFY(!dialog.table()->cellWidget(1, 1));
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(dialog.sceneItems(), (QStringList{"Invalid", "1-Scene1", "2-Scene2", "3-Scene3"}));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contentsHex(*device, 0x0016), QStringList());
        QCOMPARE(messages(said), QStringList{"The data has not been changed!"});
        said.clear();
        PageFixture::clickCell(dialog.table(), 1, 1);
        choose(dialog.table(), 1, 1, 3);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0x0016), QStringList{"01 01 02 03 02 5d"});
    }

    // Scene 2's comment silent or its reply a byte short of its key: the
    // step table and both sync boxes take no click, the Save pressed says the
    // scenes were not read and no step is written. A row once answered a
    // click with words of its own; the boxes took it.
    void stepsTakeNoInputOverAFailedSceneRead_data()
    {
        QTest::addColumn<QByteArray>("reply"); // null: silent
        QTest::newRow("silent") << QByteArray();
        QTest::newRow("a byte short") << hex("01");
    }

    void stepsTakeNoInputOverAFailedSceneRead()
    {
        QFETCH(QByteArray, reply);
        auto page = readPage<SequenceTemplate0>(600);
        QVERIFY(page);
        device->setResponder(0xF024, [reply](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.at(1) == 2 ? reply : r.left(2) + stored("Scene" + QByteArray::number(r.at(1)));
        });
        if (reply.isNull())
            device->setSilentWhen(0xF024, [](const QByteArray &content) { return content == hex("0102"); });
        StepSetupDlg dialog(page.get());
        handSteps(dialog, *page);
        dialog.show();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.loadStepTable();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Get 2th Scene Comment (Time Out)!"});
        said.clear();
        PageFixture::clickCell(dialog.table(), 1, 1);
        QVERIFY(!dialog.table()->cellWidget(1, 1));
        for (QCheckBox *box : {dialog.syncSceneBox(), dialog.syncTimeBox()}) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            QVERIFY(!box->isChecked());
        }
        device->clearRequests();
        QVERIFY(PageFixture::clickShown(&dialog, QStringLiteral("Save")));
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(BusPeer::contentsHex(*device, 0x0016), QStringList());
    }

    // Sequence 2 picked (three steps) and its second step's read silent: the
    // step table keeps no step of it, and "Step..." opens nothing on it.
    void aHalfReadSequenceHoldsNoStep()
    {
        device->setResponder(0x0012, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(2) + (r.at(1) == 1 ? hex("020300") : hex("050364"));
        });
        device->setSilentWhen(0x0014, [](const QByteArray &content) { return content == hex("010202"); });
        auto page = readPage<SequenceTemplate0>(600);
        QVERIFY(page);
        QCOMPARE(page->stepTable->QTableWidget::rowCount(), 3);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        click(page->sequenceTable, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get 2th Step (Time Out)!"});
        QCOMPARE(rows(page->stepTable), QList<QStringList>());
        said.clear();
        PageFixture::button(page.get(), QStringLiteral("Step Modification"), QStringLiteral("Step..."))->click();
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
    }

    // Sequence 2 clicked while sequence 1's steps are read: the page stays on
    // sequence 1 until its read ends, then reads sequence 2; its steps are
    // written back to sequence 2 with its own times (0x0064), not sequence
    // 1's (0x012C).
    void aSequencePickedDuringAStepReadIsReadAfterIt()
    {
        auto page = readingSequenceOne();
        QVERIFY(page);
        device->clearRequests();
        PageFixture::clickCell(page->sequenceTable, 1, 0);
        QCOMPARE(page->currentSequenceLabel->text(), QStringLiteral("1-Seq1"));
        QCOMPARE(page->sequenceTable->currentRow(), 0);
        device->releaseHeld();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->currentSequenceLabel->text(), QStringLiteral("2-Seq2"));
        QCOMPARE(rows(page->stepTable), (QList<QStringList>{{"1", "2-Scene2", "0:10:0"},
                                                            {"2", "2-Scene2", "0:10:0"},
                                                            {"3", "2-Scene2", "0:10:0"}}));
        // Sequence 1's steps 6 to 20 came after the pick, then sequence 2's.
        const QStringList stepReads = BusPeer::contentsHex(*device, 0x0014);
        QCOMPARE(stepReads.size(), 18);
        QCOMPARE(stepReads.first(), QStringLiteral("01 01 06"));
        QCOMPARE(stepReads.mid(15), (QStringList{"01 02 01", "01 02 02", "01 02 03"}));
        // Step 1 set to scene 5 in the step dialog the page opens.
        QStringList said;
        QObject timers;
        QTimer::singleShot(0, &timers, [&] {
            auto *dialog = qobject_cast<StepSetupDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (waitIdle(dialog)) {
                QSignalSpy spy(dialog, &MyDialog::signalsMessage);
                click(dialog->table(), 0);
                choose(dialog->table(), 0, 1, 5);
                dialog->pushButtonOk_clicked();
                if (waitIdle(dialog))
                    said = messages(spy);
            }
            dialog->close();
        });
        PageFixture::button(page.get(), QStringLiteral("Step Modification"), QStringLiteral("Step..."))->click();
        QCOMPARE(said, QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0x0016), QStringList{"01 02 01 05 00 64"});
    }

    // Sequence 2 clicked while sequence 1's steps are read: the list's
    // highlight stays on sequence 1 while its steps come (step 10 held),
    // and is on sequence 2 from the start of its steps' read to its end.
    void theHighlightFollowsTheSequenceRead()
    {
        auto page = readingSequenceOne();
        QVERIFY(page);
        const auto highlighted = [&page] {
            QList<int> shown;
            for (const QModelIndex &index : page->sequenceTable->selectionModel()->selectedRows())
                shown << index.row();
            return shown;
        };
        PageFixture::clickCell(page->sequenceTable, 1, 0);
        QCOMPARE(highlighted(), QList<int>{0});
        // Its replies released, step 10 held (the release ends the hold before).
        device->releaseHeld();
        device->setHoldWhen([](const QByteArray &request) {
            return BusRequests::operationOf(request) == 0x0014 && BusRequests::contentOf(request) == hex("01010a");
        });
        QVERIFY(QTest::qWaitFor([this] { return device->heldCount() > 0; }));
        QVERIFY(QTest::qWaitFor([&page] { return rows(page->stepTable).size() == 9; }));
        QCOMPARE(highlighted(), QList<int>{0});
        QCOMPARE(page->sequenceTable->currentRow(), 0);
        QCOMPARE(page->currentSequenceLabel->text(), QStringLiteral("1-Seq1"));
        // Sequence 2's second step held: its read has begun.
        device->releaseHeld();
        device->setHoldWhen([](const QByteArray &request) {
            return BusRequests::operationOf(request) == 0x0014 && BusRequests::contentOf(request) == hex("010202");
        });
        QVERIFY(QTest::qWaitFor([this, &page] {
            return device->heldCount() > 0 && page->currentSequenceLabel->text() == QLatin1String("2-Seq2");
        }));
        QCOMPARE(highlighted(), QList<int>{1});
        QCOMPARE(page->sequenceTable->currentRow(), 1);
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(highlighted(), QList<int>{1});
        QCOMPARE(page->sequenceTable->currentRow(), 1);
        QCOMPARE(rows(page->stepTable).size(), 3);
    }

    // A double-click on a row while sequence 1's steps are read opens
    // nothing and says why: the read is not cut and all 20 steps are shown.
    void aDoubleClickDuringTheStepReadIsRefused_data()
    {
        QTest::addColumn<bool>("onSteps");
        QTest::newRow("a step row") << true;
        QTest::newRow("a sequence row") << false;
    }

    void aDoubleClickDuringTheStepReadIsRefused()
    {
        QFETCH(bool, onSteps);
        auto page = readingSequenceOne();
        QVERIFY(page);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QString opened;
        QObject timers;
        // The dialog a double-click opens, named and closed.
        const auto closeWhatOpens = [&] {
            QTimer::singleShot(0, &timers, [&] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    opened = QString::fromLatin1(modal->metaObject()->className());
                    modal->close();
                }
            });
        };
        closeWhatOpens();
        doubleClickCell(onSteps ? page->stepTable : page->sequenceTable, 0, 0);
        QCoreApplication::processEvents();
        QCOMPARE(opened, QString());
        QVERIFY(page->isThreadRunning());
        device->releaseHeld();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{PageFixture::working});
        QCOMPARE(page->currentSequenceLabel->text(), QStringLiteral("1-Seq1"));
        QCOMPARE(rows(page->stepTable).size(), 20);
        QCOMPARE(rows(page->stepTable).at(19), (QStringList{"20", "1-Scene1", "0:30:0"}));
        // Once the read has ended the double-click opens its dialog.
        closeWhatOpens();
        doubleClickCell(onSteps ? page->stepTable : page->sequenceTable, 0, 0);
        QCOMPARE(opened, onSteps ? QStringLiteral("StepSetupDlg") : QStringLiteral("SequenceSetupDlg"));
    }

    // A step row clicked while sequence 1's steps are read is refused with
    // words, once: the row shown stays, and the read goes on to step 20.
    void aStepRowClickedDuringTheStepReadSaysWhy()
    {
        auto page = readingSequenceOne();
        QVERIFY(page);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        const QString stepShown = page->currentStepLabel->text();
        const int rowShown = page->stepTable->currentRow();
        PageFixture::clickCell(page->stepTable, 2, 0);
        QCoreApplication::processEvents();
        QCOMPARE(messages(said), QStringList{PageFixture::working});
        QCOMPARE(page->stepTable->currentRow(), rowShown);
        device->releaseHeld();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{PageFixture::working});
        QCOMPARE(page->currentStepLabel->text(), stepShown);
        QCOMPARE(rows(page->stepTable).size(), 20);
    }

    // Sequence 2's second step silent: its steps are not shown and the same
    // row clicked again, the device answering now, reads them.
    void aSequenceWhoseReadFailedIsReadWhenPickedAgain()
    {
        twentyAndThreeSteps();
        bool silent = true;
        device->setSilentWhen(0x0014, [&silent](const QByteArray &content) {
            return silent && content == hex("010202");
        });
        auto page = readPage<SequenceTemplate0>(600);
        QVERIFY(page);
        page->resize(1400, 700);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::clickCell(page->sequenceTable, 1, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get 2th Step (Time Out)!"});
        QCOMPARE(rows(page->stepTable), QList<QStringList>());
        silent = false;
        device->clearRequests();
        said.clear();
        PageFixture::clickCell(page->sequenceTable, 1, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(BusPeer::contentsHex(*device, 0x0014), (QStringList{"01 02 01", "01 02 02", "01 02 03"}));
        QCOMPARE(rows(page->stepTable).size(), 3);
        QCOMPARE(page->currentSequenceLabel->text(), QStringLiteral("2-Seq2"));
        // Read well, the same row clicked once more reads nothing.
        device->clearRequests();
        PageFixture::clickCell(page->sequenceTable, 1, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(device->requestCount(0x0014), 0);
    }

    // The fields of the rows the user left alone go out as the device holds
    // them: sequence 2 holds mode 5, 200 steps and run count 150 (none of
    // which its editors can show), step 3 scene 13 and 0xFFFF tenths (shown
    // as read, 109:13:5). Only a field the user set, or a synchronised copy of it,
    // is coded afresh; a row only opened is not written.
    void setupKeepsWhatWasNotChanged_data()
    {
        QTest::addColumn<bool>("steps");
        QTest::addColumn<QString>("hands");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("sequence opened, other edited") << false << "open 1; pick 0 2 3" << QStringList{"01 01 03 03 00"};
        QTest::newRow("sequence mode beside") << false << "pick 1 2 3" << QStringList{"01 02 03 c8 96"};
        QTest::newRow("sequence steps beside") << false << "type 1 4 7" << QStringList{"01 02 05 07 96"};
        QTest::newRow("sequence times synchronised") << false << "sync 3; pick 0 3 5"
                                                     << QStringList{"01 01 02 03 05", "01 02 05 c8 05"};
        QTest::newRow("step opened, other edited") << true << "open 2; pick 0 1 3" << QStringList{"01 01 01 03 02 f2"};
        QTest::newRow("step scene beside") << true << "pick 2 1 2" << QStringList{"01 01 03 02 ff ff"};
        // Step 3's time shown as read, 109:13:5: its minutes stepped, the
        // seconds and tenths it shows go with them.
        QTest::newRow("step time beside") << true << "time 2 2 0 2" << QStringList{"01 01 03 0d 05 37"};
        QTest::newRow("step time synchronised") << true << "sync 2; time 0 2 0 2"
                                                << QStringList{"01 01 01 01 05 4a", "01 01 02 00 05 4a",
                                                               "01 01 03 0d 05 4a"};
    }

    void setupKeepsWhatWasNotChanged()
    {
        QFETCH(bool, steps);
        QFETCH(QString, hands);
        QFETCH(QStringList, sent);
        device->setResponder(0x0012, [](const QByteArray &d) {
            const QByteArray r = body(d);
            return r.left(2) + (r.at(1) == 1 ? hex("020300") : hex("05c896"));
        });
        auto page = readPage<SequenceTemplate0>(600);
        QVERIFY(page);
        std::unique_ptr<TableDialogFrame> opened;
        quint16 write = 0x0018;
        if (steps) {
            auto *dialog = new StepSetupDlg(page.get());
            opened.reset(dialog);
            handSteps(*dialog, *page);
            dialog->loadStepTable();
            QVERIFY(waitIdle(dialog));
            apply(dialog->table(), hands, [dialog](int column) {
                (column == 1 ? dialog->syncSceneBox() : dialog->syncTimeBox())->click();
            });
            write = 0x0016;
        } else {
            auto *dialog = new SequenceSetupDlg(page.get());
            opened.reset(dialog);
            openSetup(*dialog, *page);
            apply(dialog->table(), hands, [dialog](int column) { dialog->syncBox(column)->click(); });
        }
        QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
        opened->pushButtonOk_clicked();
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, write), sent);
    }

    // Sequence setup: the mode for all rows, Unlimited as 0, step count before
    // run count; a refusal stops with the rows before it saved.
    void sequenceSetupSave()
    {
        auto page = readPage<SequenceTemplate0>(600);
        QVERIFY(page);
        device->setResponder(0x0018, [](const QByteArray &d) { return body(d).at(1) == 2 ? hex("f5") : hex("f8"); });
        SequenceSetupDlg dialog(page.get());
        openSetup(dialog, *page);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(device->requestCount(0x0018), 0);
        QCOMPARE(messages(said), QStringList{"The data has not been changed!"});
        said.clear();
        dialog.syncBox(2)->click();
        click(dialog.table(), 0);
        choose(dialog.table(), 0, 2, 3);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Failed To Save 2th Sequence!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0x0018), (QStringList{"01 01 03 03 00", "01 02 03 00 64"}));
        QVERIFY(dialog.rowsSaved);
        QVERIFY(dialog.isChanged());
        QCOMPARE(rows(page->sequenceTable).at(0).at(2), QStringLiteral("Random Mode"));
        QCOMPARE(rows(page->sequenceTable).at(1).at(2), QStringLiteral("Invalid"));
    }

    // The window closed while a save of two sequences runs (slow replies):
    // the dialog stays until both are written, asks nothing meanwhile, says
    // "Success!", and the page shows what the device now holds.
    void closingWaitsForTheSave()
    {
        auto page = readPage<SequenceTemplate0>(600);
        QVERIFY(page);
        SequenceSetupDlg dialog(page.get());
        openSetup(dialog, *page);
        QVERIFY(waitIdle(&dialog));
        dialog.show();
        apply(dialog.table(), "sync 2; pick 0 2 3", [&dialog](int column) { dialog.syncBox(column)->click(); });
        bool asked = false;
        UserPrompt::setResponder([&asked](const UserPrompt::Request &) {
            asked = true;
            UserPrompt::Answer answer;
            answer.button = QMessageBox::No;
            return answer;
        });
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        device->setReplyDelay(300);
        dialog.pushButtonOk_clicked();
        QVERIFY(dialog.isThreadRunning());
        dialog.close();
        QVERIFY(dialog.isVisible());
        QVERIFY(waitIdle(&dialog));
        QTRY_VERIFY(!dialog.isVisible());
        answerYes();
        QVERIFY(!asked);
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0x0018), (QStringList{"01 01 03 03 00", "01 02 03 00 64"}));
        QCOMPARE(rows(page->sequenceTable).at(0).at(2), QStringLiteral("Random Mode"));
        QCOMPARE(rows(page->sequenceTable).at(1).at(2), QStringLiteral("Random Mode"));
    }

    void sequenceCommentSays()
    {
        device->setResponder(0xF030, [](const QByteArray &d) { return body(d).left(2); });
        ThreadTableWidget sequences(1, 2);
        sequences.setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        sequences.setItem(0, 1, new QTableWidgetItem(QStringLiteral("Old")));
        SequenceCommentDlg dialog;
        dialog.setDeviceContext(1, 2, 600, QString(), QString(), QString());
        dialog.srcTable = &sequences;
        dialog.areaNo = 2;
        dialog.initDevice();
        click(dialog.table(), 0);
        auto *edit = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(0, 1));
        QVERIFY(edit);
        PageFixture::typeInto(edit, QStringLiteral("Show"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contents(*device, 0xF030),
                 QList<QByteArray>{hex("0201") + QByteArray("Show") + QByteArray(16, '\0')});
    }

    // Sequence 2 picked by a click, the comment dialog opened and closed
    // (untouched, or its comment typed and saved on the close's question):
    // the highlight and the sequence shown stay on sequence 2.
    void theCommentDialogLeavesTheSequencePicked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("closed untouched") << QString();
        QTest::newRow("typed, saved on close") << QStringLiteral("Show");
    }

    void theCommentDialogLeavesTheSequencePicked()
    {
        QFETCH(QString, typed);
        device->setResponder(0xF030, [](const QByteArray &d) { return body(d).left(2); });
        auto page = readPage<SequenceTemplate0>(600);
        QVERIFY(page);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        PageFixture::clickCell(page->sequenceTable, 1, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->currentSequenceLabel->text(), QStringLiteral("2-Seq2"));
        QPushButton *comment = nullptr;
        for (QPushButton *button : page->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Comment"))
                comment = button;
        }
        QVERIFY(comment);
        QTimer timers;
        bool opened = false;
        QTimer::singleShot(0, &timers, [&] {
            auto *dialog = qobject_cast<SequenceCommentDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            if (!typed.isEmpty()) {
                click(dialog->table(), 1);
                if (auto *edit = qobject_cast<QLineEdit *>(dialog->table()->cellWidget(1, 1)))
                    PageFixture::typeInto(edit, typed);
            }
            // Changed, the close asks and saves; the next close ends it.
            dialog->close();
            QTRY_VERIFY(!dialog->isThreadRunning());
            if (dialog->isVisible())
                dialog->close();
        });
        QApplication::setActiveWindow(page.get());
        QTest::mouseClick(comment, Qt::LeftButton);
        QVERIFY(opened);
        QVERIFY(waitIdle(page.get()));
        if (!typed.isEmpty())
            QCOMPARE(BusPeer::contents(*device, 0xF030).value(0).left(2), hex("0102"));
        QCOMPARE(page->sequenceTable->currentRow(), 1);
        QList<int> highlighted;
        for (const QModelIndex &index : page->sequenceTable->selectionModel()->selectedRows())
            highlighted << index.row();
        QCOMPARE(highlighted, QList<int>{1});
        QVERIFY(page->currentSequenceLabel->text().startsWith(QLatin1String("2-")));
    }

    // Add: N = 10, slots 1-6 in use, 20 free: 16 may be added, as 11 and 12.
    void addSequences()
    {
        device->setReply(0xF067, hex("010a3f00"));
        device->setReply(0xF070, hex("14"));
        SequenceAddDlg dialog;
        dialog.setDeviceContext(1, 2, 32, QString(), QString(), QString());
        dialog.areaNo = 1;
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE((QStringList{dialog.usedLabel->text(), dialog.inactiveLabel->text(), dialog.totalityLabel->text(),
                              dialog.spaceLabel->text()}),
                 (QStringList{"6", "4", "16", "20"}));
        dialog.inputEdit->setText(QStringLiteral("30"));
        QCOMPARE(dialog.inputEdit->text(), QStringLiteral("16"));
        dialog.inputEdit->setText(QStringLiteral("2"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0xF069), (QStringList{"01 0b", "01 0c"}));
        QCOMPARE(BusPeer::contentsHex(*device, 0x0018), (QStringList{"01 0b 00 00 00", "01 0c 00 00 00"}));
    }

    // The add dialog's number takes keys only over both counts read whole
    // (N = 10, slots 1-6 in use, 20 free); with the slot count a byte short
    // or silent, or the free space silent or a byte short, it takes none and
    // the Save pressed says the counts were not read, adding nothing. It
    // once took keys over a failed read.
    void addNumberTakesNoInputOverAFailedRead_data()
    {
        QTest::addColumn<quint16>("failing");
        QTest::addColumn<QByteArray>("reply"); // null: silent
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("words");
        const QString notRead = "Data have not been read yet,it can not be modified,Please read again!";
        const QString count = "Get sequence in current area (Time Out)!";
        const QString space = "Get surplus sequence space (Time Out)!";
        QTest::newRow("read") << quint16(0) << QByteArray() << "2" << QStringList{"Success!"};
        QTest::newRow("count a byte short") << quint16(0xF067) << hex("010a3f") << "" << QStringList{count, notRead};
        QTest::newRow("count silent") << quint16(0xF067) << QByteArray() << "" << QStringList{count, notRead};
        QTest::newRow("space a byte short") << quint16(0xF070) << QByteArray("") << "" << QStringList{space, notRead};
        QTest::newRow("space silent") << quint16(0xF070) << QByteArray() << "" << QStringList{space, notRead};
    }

    void addNumberTakesNoInputOverAFailedRead()
    {
        QFETCH(quint16, failing);
        QFETCH(QByteArray, reply);
        QFETCH(QString, typed);
        QFETCH(QStringList, words);
        device->setReply(0xF067, hex("010a3f00"));
        device->setReply(0xF070, hex("14"));
        fail(failing, reply);
        SequenceAddDlg dialog;
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        QVERIFY(openSlotDialog(dialog));
        QTest::mouseClick(dialog.inputEdit, Qt::LeftButton);
        QTest::keyClicks(dialog.inputEdit, QStringLiteral("2"));
        QCOMPARE(dialog.inputEdit->text(), typed);
        device->clearRequests();
        QVERIFY(PageFixture::clickShown(&dialog, QStringLiteral("Save")));
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), words);
        const QStringList added = typed.isEmpty() ? QStringList() : QStringList{"01 0b", "01 0c"};
        QCOMPARE(BusPeer::contentsHex(*device, 0xF069), added);
    }

    // 254 slots: a third new sequence would be number 257, that is 1.
    void newNumbersNeverWrap()
    {
        device->setReply(0xF067, hex("01fe") + QByteArray(32, char(0xFF)));
        device->setReply(0xF070, hex("14"));
        SequenceAddDlg dialog;
        dialog.setDeviceContext(1, 2, 32, QString(), QString(), QString());
        dialog.areaNo = 1;
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        dialog.inputEdit->setText(QStringLiteral("3"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Sequence numbers end at 255: at most 1 more can be added!"});
        QCOMPARE(device->requestCount(0xF069), 0);
    }

    // Delete: only a run at the end, the last first; a free slot is only deleted.
    void deleteSequences()
    {
        device->setReply(0xF067, hex("010305"));
        SequenceDeleteDlg dialog;
        dialog.setDeviceContext(1, 2, 32, QString(), QString(), QString());
        dialog.areaNo = 1;
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(rows(dialog.sequenceTable),
                 (QList<QStringList>{{"1", "Seq1", "Useable"}, {"2", "", "Free"}, {"3", "Seq3", "Useable"}}));
        QCOMPARE(BusPeer::contentsHex(*device, 0xF028), (QStringList{"01 01", "01 03"}));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        click(dialog.sequenceTable, 0);
        click(dialog.sequenceTable, 2);
        dialog.pushButtonOk_clicked();
        QCOMPARE(messages(said), QStringList{"Delete start from the outmost in sequence without interval!"});
        click(dialog.sequenceTable, 0);
        click(dialog.sequenceTable, 1);
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0xF06B), QStringList{"01 03"});
        QCOMPARE(BusPeer::contentsHex(*device, 0xF072), (QStringList{"01 03", "01 02"}));
    }

    // The delete dialog's table and its Select All and Select None take
    // input only over the list read whole (N = 3, slots 1 and 3 in use):
    // with the slot count a byte short or silent, or slot 3's comment
    // silent, they take none and the Save says the list was not read,
    // deleting nothing. Read whole, All, None, then slot 3's row clicked
    // deletes slot 3 alone.
    void deleteListTakesNoInputOverAFailedRead_data()
    {
        QTest::addColumn<quint16>("failing");
        QTest::addColumn<QByteArray>("reply"); // null: silent
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<QStringList>("words");
        const QString notRead = "Data have not been read yet,it can not be modified,Please read again!";
        QTest::newRow("read") << quint16(0) << QByteArray() << QStringList{"01 03"} << QStringList{"Success!"};
        QTest::newRow("count a byte short") << quint16(0xF067) << hex("0103") << QStringList()
                                            << QStringList{"Get sequence in current area (Time Out)!", notRead};
        QTest::newRow("count silent") << quint16(0xF067) << QByteArray() << QStringList()
                                      << QStringList{"Get sequence in current area (Time Out)!", notRead};
        QTest::newRow("slot 3's comment silent") << quint16(0xF028) << QByteArray() << QStringList()
                                                 << QStringList{"Get 3th Sequence (Time Out)!", notRead};
    }

    void deleteListTakesNoInputOverAFailedRead()
    {
        QFETCH(quint16, failing);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, deleted);
        QFETCH(QStringList, words);
        device->setReply(0xF067, hex("010305"));
        if (failing == 0xF028)
            device->setSilentWhen(0xF028, [](const QByteArray &content) { return content == hex("0103"); });
        else
            fail(failing, reply);
        SequenceDeleteDlg dialog;
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        QVERIFY(openSlotDialog(dialog));
        const bool read = failing == 0;
        QCOMPARE(dialog.sequenceTable->QTableWidget::rowCount(), read ? 3 : 0);
        for (const QString &text : {QStringLiteral("Select All"), QStringLiteral("Select None")}) {
            QPushButton *button = nullptr;
            for (QPushButton *shown : dialog.findChildren<QPushButton *>())
                button = shown->text() == text ? shown : button;
            QVERIFY(button);
            QCOMPARE(button->isEnabled(), read);
            QVERIFY(PageFixture::clickShown(&dialog, text));
        }
        QCOMPARE(dialog.sequenceTable->isEnabled(), read);
        if (read)
            PageFixture::clickCell(dialog.sequenceTable, 2, 1);
        device->clearRequests();
        QVERIFY(PageFixture::clickShown(&dialog, QStringLiteral("Save")));
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), words);
        QCOMPARE(BusPeer::contentsHex(*device, 0xF072), deleted);
    }

private:
    // operation answered with reply, or silent for a null reply; 0: none fails.
    void fail(quint16 operation, const QByteArray &reply)
    {
        if (operation != 0 && reply.isNull())
            device->setBehaviour(operation, SimDevice::Behaviour::Silent);
        else if (operation != 0)
            device->setReply(operation, reply);
    }

    // An add or delete dialog of area 1, read as it opens and shown.
    static bool openSlotDialog(SequenceSlotDialog &dialog)
    {
        dialog.setDeviceContext(1, 2, 32, QString(), QString(), QString());
        dialog.areaNo = 1;
        dialog.initDevice();
        if (!waitIdle(&dialog))
            return false;
        dialog.show();
        return QTest::qWaitForWindowExposed(&dialog);
    }

    // The RGBW dimmer serves `served` steps of "Sequence 2" (index 1), each
    // enabled with colour 78, 39, 19 (percent), brightness 80, 1000 and 500 ms.
    void rgbw(const char *firmware, int served, const QByteArray &cycles = hex("40080102030405060708"))
    {
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x804E, this);
        device->setReply(0xEFFD, QByteArray(firmware));
        device->setReply(0x001A, hex("0101"));
        device->setResponder(0x2024, [served, cycles](const QByteArray &d) {
            const QByteArray r = body(d);
            switch (uchar(r.at(0))) {
            case 0x3A: return r.left(2) + hex("f80000000000") + stored("Show");
            case 0x40: return r.left(1) + hex("f8") + cycles.mid(1);
            case 0x2C: {
                QByteArray records;
                for (int i = 0; i < served; ++i)
                    records += hex("01") + QByteArray(1, char(i)) + hex("804e27135003e801f4");
                return r.left(2) + hex("f8000000") + hex("01") + QByteArray(1, char(served)) + records;
            }
            case 0x3B: case 0x2D: return r.left(2) + hex("f8");
            case 0x41: return r.left(1) + hex("f8");
            default: return QByteArray();
            }
        });
    }

    std::unique_ptr<SequenceTemplate1> readRgbw()
    {
        auto page = readPage<SequenceTemplate1>(0x804E);
        if (page) {
            page->sequenceCombo->setCurrentIndex(1);
            waitIdle(page.get());
        }
        return page;
    }

    QStringList stepWrites() const
    {
        QStringList writes;
        for (const QByteArray &content : BusPeer::contents(*device, 0x2024)) {
            if (uchar(content.at(0)) == 0x2D)
                writes << QString::fromLatin1(content.toHex());
        }
        return writes;
    }

private slots:
    void rgbwGates_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("cycles");
        QTest::addColumn<bool>("run");
        QTest::newRow("1.10") << QByteArray("Kez V1.10") << false << false;
        QTest::newRow("1.17") << QByteArray("Kez V1.17") << true << false;
        QTest::newRow("1.21") << QByteArray("Kez V1.21") << true << true;
    }

    void rgbwGates()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(bool, cycles);
        QFETCH(bool, run);
        rgbw(firmware.constData(), 2);
        auto page = readPage<SequenceTemplate1>(0x804E);
        QVERIFY(page);
        page->show();
        QCOMPARE(page->commentEdit->text(), QStringLiteral("Show"));
        bool cycleRead = false;
        for (const QByteArray &content : BusPeer::contents(*device, 0x2024))
            cycleRead = cycleRead || uchar(content.at(0)) == 0x40;
        QCOMPARE(cycleRead, cycles);
        QCOMPARE(page->cycleEdit->isVisible(), cycles);
        QCOMPARE(page->runButton->isVisible(), run);
        if (cycles)
            QCOMPARE(page->cycleEdit->text(), QStringLiteral("1"));
        page->cycleEdit->setText(QStringLiteral("300"));
        QCOMPARE(page->cycleEdit->text(), run ? QStringLiteral("255") : QStringLiteral("99"));
    }

    // Sequence 2 picked while its comment's read goes unanswered: picked
    // again, the same item, with the device answering, it is read and shown;
    // picked once more, read well, nothing is asked.
    void rgbwFailedSequencePickedAgainReadsIt()
    {
        rgbw("Kez V1.21", 2);
        auto page = readPage<SequenceTemplate1>(0x804E);
        QVERIFY(page);
        page->show();
        device->setSilentWhen(0x2024, [](const QByteArray &content) { return content.startsWith(char(0x3A)); });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(page->sequenceCombo, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Sequence Comment (Time Out)!"});
        QCOMPARE(page->commentEdit->text(), QString());
        device->setSilentWhen(0x2024, nullptr);
        device->clearRequests();
        said.clear();
        PageFixture::pick(page->sequenceCombo, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(page->sequenceCombo->currentIndex(), 1);
        QCOMPARE(page->commentEdit->text(), QStringLiteral("Show"));
        QCOMPARE(page->stepTable->rowCount(), 2);
        device->clearRequests();
        PageFixture::pick(page->sequenceCombo, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(BusPeer::contents(*device, 0x2024), QList<QByteArray>());
    }

    // A comment holds 20 bytes of UTF-8: typing stops at the last whole
    // character within them, the field shows what is sent, and the save
    // sends it with zero fill.
    void rgbwCommentWithinItsBytes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("ascii") << "Stage" << "Stage" << QByteArray("Stage") + QByteArray(15, '\0');
        QTest::newRow("two-byte characters past 20 bytes")
            << QString::fromUtf8("\xc3\x80\xc3\x89\xc3\x8e\xc3\x95\xc3\x9c\xc3\xa0\xc3\xa9\xc3\xae\xc3\xb5\xc3\xbc" "A")
            << QString::fromUtf8("\xc3\x80\xc3\x89\xc3\x8e\xc3\x95\xc3\x9c\xc3\xa0\xc3\xa9\xc3\xae\xc3\xb5\xc3\xbc")
            << hex("c380c389c38ec395c39cc3a0c3a9c3aec3b5c3bc");
        QTest::newRow("three-byte character across the 20th byte")
            << QString::fromUtf8("abcdefghijklmnopqr\xe2\x82\xac") << "abcdefghijklmnopqr"
            << QByteArray("abcdefghijklmnopqr") + QByteArray(2, '\0');
    }

    void rgbwCommentWithinItsBytes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QByteArray, sent);
        rgbw("Kez V1.21", 2);
        auto page = readRgbw();
        QVERIFY(page);
        page->commentEdit->selectAll();
        typeKeys(page->commentEdit, typed);
        QCOMPARE(page->commentEdit->text(), shown);
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonSequence_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QList<QByteArray> comments;
        for (const QByteArray &content : BusPeer::contents(*device, 0x2024)) {
            if (uchar(content.at(0)) == 0x3B)
                comments << content.mid(5);
        }
        QCOMPARE(comments, QList<QByteArray>{sent});
        QCOMPARE(page->commentEdit->text(), shown);
    }

    // Sequence 2's cycle count held as 150: before firmware 1.21 the field
    // caps it at 99. Left alone it goes back as held; typed, even as shown,
    // as the number typed; the other counts as read.
    void rgbwCycleCountAsHeld_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("typed"); // empty: untouched; "shown": its own text
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("sent");
        const QByteArray capped("Kez V1.18");
        QTest::newRow("untouched") << capped << "" << "99" << hex("41080196030405060708");
        QTest::newRow("typed as shown") << capped << "shown" << "99" << hex("41080163030405060708");
        QTest::newRow("typed 5") << capped << "5" << "5" << hex("41080105030405060708");
        QTest::newRow("shown whole, typed as shown") << QByteArray("Kez V1.21") << "shown" << "150"
                                                     << hex("41080196030405060708");
    }

    void rgbwCycleCountAsHeld()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QString, typed);
        rgbw(firmware.constData(), 2, hex("40080196030405060708"));
        auto page = readRgbw();
        QVERIFY(page);
        page->show();
        if (!typed.isEmpty())
            PageFixture::typeInto(page->cycleEdit, typed == "shown" ? page->cycleEdit->text() : typed);
        QTEST(page->cycleEdit->text(), "shown");
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonSequence_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QList<QByteArray> counts;
        for (const QByteArray &content : BusPeer::contents(*device, 0x2024)) {
            if (uchar(content.at(0)) == 0x41)
                counts << content;
        }
        QFETCH(QByteArray, sent);
        QCOMPARE(counts, QList<QByteArray>{sent});
    }

    // A Stop during the comment's write names the cycle counts' write too,
    // where the firmware has them.
    void rgbwStopNamesEveryWriteLeft_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("notSent");
        QTest::newRow("1.21") << QByteArray("Kez V1.21") << "Save Comment, Save Sequence Cycle Counts";
        QTest::newRow("1.10: no cycle counts") << QByteArray("Kez V1.10") << "Save Comment";
    }

    void rgbwStopNamesEveryWriteLeft()
    {
        QFETCH(QByteArray, firmware);
        rgbw(firmware.constData(), 2);
        auto page = readRgbw();
        QVERIFY(page);
        device->setHoldWhen([](const QByteArray &request) {
            return request.size() > 26 && request.mid(21, 2) == hex("2024") && uchar(request.at(25)) == 0x3B;
        });
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonSequence_clicked();
        QVERIFY(PageFixture::stopWhileHeld(page.get(), device));
        QFETCH(QString, notSent);
        QCOMPARE(messages(said),
                 QStringList{"The save was interrupted, please read the device again! Not Sent: " + notSent});
        for (const QByteArray &content : BusPeer::contents(*device, 0x2024))
            QVERIFY(uchar(content.at(0)) != 0x41);
    }

    // Adding the third step of "Sequence 2": colour 200, 100, 50, brightness
    // 80, 1000 and 500 ms, as the device's table gives them.
    void rgbwAddStep()
    {
        rgbw("Kez V1.21", 2);
        auto page = readRgbw();
        QVERIFY(page);
        QCOMPARE(page->stepTable->QTableWidget::rowCount(), 2);
        QCOMPARE(rows(page->stepTable).at(0),
                 (QStringList{"1", "Enable", "RGBW(198,99,48,80)", "1000", "500"}));
        page->pushButtonReset_clicked();
        page->enableBox->setChecked(true);
        page->pickColour(QColor(200, 100, 50));
        page->brightnessSlider->setValue(80);
        page->stepTimeEdit->setText(QStringLiteral("1000"));
        page->fadeTimeEdit->setText(QStringLiteral("500"));
        device->clearRequests();
        page->pushButtonAdd_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(stepWrites(), QStringList{"2d0001010102804e2713500" "3e801f4"});
        QCOMPARE(uchar(device->requests().first().at(16)), uchar(26));
        QCOMPARE(rows(page->stepTable).at(2), (QStringList{"3", "Enable", "RGBW(200,100,50,80)", "1000", "500"}));
    }

    // A step loaded from the device and modified without a colour picked keeps
    // the device's colour bytes (78, 39, 19), not 198 x 100 / 255 = 77 and so on.
    void rgbwModifyKeepsColour()
    {
        rgbw("Kez V1.21", 2);
        auto page = readRgbw();
        QVERIFY(page);
        click(page->stepTable, 1);
        click(page->stepTable, 0);
        page->brightnessSlider->setValue(60);
        device->clearRequests();
        page->pushButtonModify_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(stepWrites(), QStringList{"2d000101010080" "4e2713" "3c03e801f4"});
        // A picked colour is sent as picked.
        page->pickColour(QColor(255, 0, 0));
        device->clearRequests();
        page->pushButtonModify_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(stepWrites(), QStringList{"2d000101010080" "640000" "3c03e801f4"});
    }

    // Deleting step 2 of four: the slots from it on marked deleted, then the
    // rest renumbered (six records, length byte 81), then a fresh read.
    void rgbwDeleteStep()
    {
        rgbw("Kez V1.21", 4);
        auto page = readRgbw();
        QVERIFY(page);
        click(page->stepTable, 1);
        device->clearRequests();
        page->pushButtonDelete_clicked();
        QVERIFY(waitIdle(page.get()));
        const QString body = QStringLiteral("4e27135003e801f4");
        QCOMPARE(stepWrites(), QStringList{QStringLiteral("2d000106") + "0101ff" + body + "0102ff" + body + "0103ff"
                                           + body + "010080" + body + "010180" + body + "010280" + body});
        QCOMPARE(uchar(device->requests().first().at(16)), uchar(81));
        // Six steps: a seventh is refused.
        rgbw("Kez V1.21", 6);
        auto full = readRgbw();
        QVERIFY(full);
        full->stepTimeEdit->setText(QStringLiteral("1000"));
        full->fadeTimeEdit->setText(QStringLiteral("500"));
        QSignalSpy said(full.get(), &MyDialog::signalsMessage);
        full->pushButtonAdd_clicked();
        QCOMPARE(messages(said), QStringList{"The number of steps can not be more than 6!"});
    }

    // Nine cycle counts are no list of the eight sequences: nothing taken, no error.
    void rgbwNineCycleCounts()
    {
        rgbw("Kez V1.21", 1, hex("4009010203040506070809"));
        auto page = std::make_unique<SequenceTemplate1>();
        page->setDeviceContext(1, 2, 0x804E, QString(), QString(), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(messages(said).isEmpty());
        QCOMPARE(page->cycleEdit->text(), QString());
        QCOMPARE(int(page->cycleCounts[0]), 0);
    }
};

QTEST_MAIN(TestSequencePages)
#include "tst_sequencepages.moc"
