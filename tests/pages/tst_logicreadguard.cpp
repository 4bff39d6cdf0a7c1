// The logic frame refuses to save a condition its editors never read: when
// the condition read of the block shown fails, "Save Logic" must not write
// the cleared editors under that block's number, although the block's own
// command rows, read by "Refresh Command", fill the command table.
#include "globals.h"
#include "logicpagetests.h"
#include "logictemplates.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "userprompt.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using namespace LogicSim;
using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

class Page : public LogicTemplate3
{
public:
    using LogicPage::commandTableWidget;
    using LogicPage::pushButtonComment;
    using LogicPage::pushButtonLogicStatus;
    using LogicPage::flag;
    using LogicPage::logicTableWidget;
    using LogicPage::pushButtonConfirm;
    using LogicPage::pushButtonCommand;
    using LogicPage::pushButtonLogic;
    using LogicPage::pushButtonRefreshCommand;
    using LogicPage::pushButtonRefreshLogic;
    using LogicPage::pushButtonRefreshSensorStatus;
    using LogicPage::selectedLogicRow;
};

} // namespace

class TestLogicReadGuard : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    LogicDevice logic;

    // The page read whole: five blocks listed, eight commands of the first.
    void readWhole(Page &page)
    {
        page.setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.logicTableWidget->rowCount(), 5);
        QCOMPARE(page.commandTableWidget->rowCount(), 8);
    }

    // The page read, block 3 shown and its flag A ticked.
    LogicFlagItem *openWithFlagA(Page &page)
    {
        page.setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        page.refresh();
        if (!waitIdle(&page))
            return nullptr;
        page.logicTableWidget->selectRow(2);
        page.logicTableWidgetItemClicked(page.logicTableWidget->item(2, 0));
        if (!waitIdle(&page))
            return nullptr;
        LogicFlagItem *flagA = page.flag(0);
        flagA->checkBox()->click();
        return flagA;
    }

    // Flag comments the device holds, by number.
    void holdFlagComments(std::initializer_list<std::pair<int, const char *>> comments)
    {
        for (const auto &comment : comments)
            logic.flagComments.insert(comment.first, QByteArray(comment.second).leftJustified(20, '\0'));
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 32847, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.10"));
        logic = LogicDevice();
        for (int i = 0; i < 32; ++i)
            logic.records[i] = QByteArray(43, '\0');
        // Block 3: valid, digital input 1 connected, AND.
        logic.status[2] = 1;
        logic.records[2] = hex("13 02 00 01 01 00 88 00 01 00 00 00 00 00 01");
        logic.records[2].resize(43);
        logic.attach(device);
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        device = nullptr;
    }

    // The block shown anew, by a click or by the list read again: its
    // condition read gets no answer, so none of the commands shown before
    // stay; its own commands read, its save is still refused until a read
    // of its condition went through; then the save writes what was read.
    void saveWaitsForTheConditionRead_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("another block selected") << false;
        QTest::newRow("list read again") << true;
    }

    void saveWaitsForTheConditionRead()
    {
        QFETCH(bool, confirm);
        Page page;
        readWhole(page);
        if (QTest::currentTestFailed())
            return;
        if (confirm) {
            page.logicTableWidget->selectRow(2);
            page.logicTableWidgetItemClicked(page.logicTableWidget->item(2, 0));
            QVERIFY(waitIdle(&page));
        }

        device->setSilentWhen(0x2024, [](const QByteArray &c) { return c.size() > 1 && c.at(0) == 0x12; });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        if (confirm) {
            page.pushButtonConfirm->click();
        } else {
            page.logicTableWidget->selectRow(2);
            page.logicTableWidgetItemClicked(page.logicTableWidget->item(2, 0));
        }
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get Edit Condition (Time Out)!"});
        QCOMPARE(page.selectedLogicRow, 2);
        QCOMPARE(page.commandTableWidget->rowCount(), 0);
        // The block's own commands read: the table is full, the condition
        // still unread.
        page.pushButtonRefreshCommand->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get Edit Condition (Time Out)!"});
        QCOMPARE(page.commandTableWidget->rowCount(), 8);

        device->clearRequests();
        said.clear();
        page.pushButtonLogic->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{notRead});
        QVERIFY(sent(device, 0x2024, 0x13).isEmpty());

        device->setSilentWhen(0x2024, nullptr);
        page.pushButtonConfirm->click();
        QVERIFY(waitIdle(&page));
        said.clear();
        page.pushButtonLogic->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Block 3 under its own index, with its mask and input as read.
        const QByteArray saved = sent(device, 0x2024, 0x13).value(0);
        QCOMPARE(saved.left(2).toHex(' '), QByteArray("13 02"));
        QCOMPARE(saved.mid(6, 9).toHex(' '), QByteArray("88 00 01 00 00 00 00 00 01"));
    }

    // The list of blocks read again, its k-th comment silent or cut short:
    // none of the list shows (not the k-1 blocks before it), as when its
    // first comment fails; no save of a block goes out, each says why; a
    // whole read shows the list again.
    void listCutAtARecordShowsNone_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("byPage");
        QTest::addColumn<QString>("failure");
        QTest::newRow("first silent, page read") << 1 << true << true << "Get 1th Logic Comment (Time Out)!";
        QTest::newRow("third cut short, page read") << 3 << false << true << "Failed To Get 3th Logic Comment!";
        QTest::newRow("third cut short, list read again") << 3 << false << false << "Failed To Get 3th Logic Comment!";
        QTest::newRow("last silent, list read again") << 5 << true << false << "Get 5th Logic Comment (Time Out)!";
    }

    void listCutAtARecordShowsNone()
    {
        QFETCH(int, block);
        QFETCH(bool, silent);
        QFETCH(bool, byPage);
        QFETCH(QString, failure);
        Page page;
        readWhole(page);
        if (QTest::currentTestFailed())
            return;

        const char index = char(block - 1);
        if (silent)
            device->setSilentWhen(0x2024, [index](const QByteArray &c) { return c == QByteArray("\x16", 1) + index; });
        else
            logic.cutComment = block - 1;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        if (byPage)
            page.refresh();
        else
            page.pushButtonConfirm->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{failure});
        QCOMPARE(page.logicTableWidget->rowCount(), 0);

        said.clear();
        device->clearRequests();
        for (QPushButton *save : {page.pushButtonLogic, page.pushButtonComment, page.pushButtonLogicStatus}) {
            save->click();
            QVERIFY(waitIdle(&page));
        }
        QCOMPARE(messages(said), (QStringList{notRead, notRead, notRead}));
        for (int sub : {0x13, 0x17, 0x19})
            QVERIFY(sent(device, 0x2024, sub).isEmpty());

        device->setSilentWhen(0x2024, nullptr);
        logic.cutComment = -1;
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.logicTableWidget->rowCount(), 5);
    }

    // The page read again while the user's hand is still in a flag number
    // they typed: the read empties the editors, the number loses its focus
    // as its box goes off, and it is the read that runs (the list, the
    // condition, both flag comments of the numbers read), not a read of the
    // typed number's comment in its place.
    void readAgainWhileAFlagNumberIsTyped_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("flag A") << 0;
        QTest::newRow("flag B") << 1;
    }

    void readAgainWhileAFlagNumberIsTyped()
    {
        QFETCH(int, which);
        // Block 3 names flags 201 and 202.
        logic.records[2][17] = char(201);
        logic.records[2][19] = char(202);
        Page page;
        page.setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        page.resize(1000, 700);
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.refresh();
        QVERIFY(waitIdle(&page));
        page.logicTableWidget->selectRow(2);
        page.logicTableWidgetItemClicked(page.logicTableWidget->item(2, 0));
        QVERIFY(waitIdle(&page));
        LogicFlagItem *flagItem = page.flag(which);
        PageFixture::clickBox(flagItem->checkBox());
        QTest::mouseClick(flagItem->number, Qt::LeftButton);
        PageFixture::typeInto(flagItem->number, QStringLiteral("205"));
        QVERIFY(flagItem->number->hasFocus());

        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(page.logicTableWidget->rowCount(), 5);
        QCOMPARE(page.flag(0)->number->text(), QStringLiteral("201"));
        QCOMPARE(page.flag(1)->number->text(), QStringLiteral("202"));
        QCOMPARE(once(sent(device, 0xDB34)), (QList<QByteArray>{hex("c9"), hex("ca")}));
    }

    // "Modify Command" edits a block's list only once it came whole: after a
    // refresh that stopped part-way, or on a block picked whose reads
    // stopped at its condition (the rows of the block shown before gone),
    // it opens no editor and says why; a whole read opens it.
    void commandEditorWaitsForAWholeList_data()
    {
        QTest::addColumn<bool>("otherBlock");
        QTest::newRow("refresh stopped at command 4") << false;
        QTest::newRow("another block's condition unread") << true;
    }

    void commandEditorWaitsForAWholeList()
    {
        QFETCH(bool, otherBlock);
        Page page;
        page.setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.commandTableWidget->rowCount(), 8);
        int editorsOpened = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, &closer, [&editorsOpened] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++editorsOpened;
                dialog->reject();
            }
        });
        closer.start(10);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        if (otherBlock) {
            device->setSilentWhen(0x2024, [](const QByteArray &c) { return c.size() > 1 && c.at(0) == 0x12; });
            page.logicTableWidget->selectRow(2);
            page.logicTableWidgetItemClicked(page.logicTableWidget->item(2, 0));
        } else {
            device->setSilentWhen(0xDC2B, [](const QByteArray &c) { return c.size() > 1 && c.at(1) == 4; });
            page.pushButtonRefreshCommand->click();
        }
        QVERIFY(waitIdle(&page));
        // Neither the other block's commands nor a list read in part show.
        QCOMPARE(page.commandTableWidget->rowCount(), 0);
        said.clear();
        page.pushButtonCommand->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(editorsOpened, 0);

        device->setSilentWhen(0x2024, nullptr);
        device->setSilentWhen(0xDC2B, nullptr);
        page.pushButtonConfirm->click();
        QVERIFY(waitIdle(&page));
        page.pushButtonCommand->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(editorsOpened, 1);
    }

    // A block picked whose condition read failed shows no commands; each
    // read of the block shown still goes, the way to read it again.
    void aBlockLeftUnreadIsReadAgain_data()
    {
        QTest::addColumn<int>("button");
        // The sub-command of the block's read asked.
        QTest::addColumn<int>("read");
        QTest::newRow("the list read again") << 0 << 0x12;
        QTest::newRow("the condition read again") << 1 << 0x12;
        QTest::newRow("the condition status read again") << 2 << 0x14;
    }

    void aBlockLeftUnreadIsReadAgain()
    {
        QFETCH(int, button);
        QFETCH(int, read);
        Page page;
        page.setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        page.refresh();
        QVERIFY(waitIdle(&page));
        device->setSilentWhen(0x2024, [](const QByteArray &c) { return c.size() > 1 && c.at(0) == 0x12; });
        page.logicTableWidget->selectRow(2);
        page.logicTableWidgetItemClicked(page.logicTableWidget->item(2, 0));
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.commandTableWidget->rowCount(), 0);
        device->setSilentWhen(0x2024, nullptr);
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QPushButton *const reads[] = {page.pushButtonConfirm, page.pushButtonRefreshLogic,
                                      page.pushButtonRefreshSensorStatus};
        reads[button]->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        QVERIFY(!sent(device, 0x2024, read).isEmpty());
    }

    // Flag A's number changed and its comment read for the new number
    // unanswered: the field still holds the old number's text, so neither
    // its "Save Comment" nor "Save Logic" writes it; once a read of the
    // number went through, its "Save Comment" writes.
    void flagCommentWaitsForItsRead()
    {
        Page page;
        LogicFlagItem *flagA = openWithFlagA(page);
        QVERIFY(flagA);
        QVERIFY(flagA->number->isEnabled());
        const auto typeNumber = [&](const QString &text) {
            flagA->number->selectAll();
            QTest::keyClicks(flagA->number, text);
            QMetaObject::invokeMethod(flagA->number, "editingFinished");
            waitIdle(&page);
        };
        device->setSilentWhen(0xDB34, [](const QByteArray &c) { return !c.isEmpty() && uchar(c.at(0)) == 205; });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        typeNumber(QStringLiteral("205"));
        QCOMPARE(messages(said), QStringList{"Get Flag Comment (Time Out)!"});
        device->clearRequests();
        said.clear();
        flagA->saveComment->click();
        QVERIFY(waitIdle(&page));
        page.pushButtonLogic->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), (QStringList{notRead, notRead}));
        QVERIFY(device->requests().isEmpty());

        device->setSilentWhen(0xDB34, nullptr);
        typeNumber(QStringLiteral("206"));
        said.clear();
        flagA->saveComment->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xDB36).size(), 1);
        QCOMPARE(uchar(sent(device, 0xDB36).at(0).at(0)), uchar(206));
    }

    // The flag number picks the comment read beside it: Enter on a number
    // whose comment came reads nothing, nor does leaving the field as it
    // is; a number whose comment read failed, Enter pressed on it again
    // without retyping, is read again, its comment shown and its "Save
    // Comment" writing it.
    void flagNumberPickedAgainAfterAFailedRead()
    {
        logic.flagComments.insert(205, QByteArray("Gate").leftJustified(20, '\0'));
        Page page;
        LogicFlagItem *flagA = openWithFlagA(page);
        QVERIFY(flagA);
        QLineEdit *number = flagA->number;
        QVERIFY(number->isEnabled());
        const auto enter = [&](const QString &typed) {
            if (!typed.isEmpty()) {
                number->selectAll();
                QTest::keyClicks(number, typed);
            }
            QTest::keyClick(number, Qt::Key_Return);
            return waitIdle(&page);
        };
        const auto leave = [&] {
            QMetaObject::invokeMethod(number, "editingFinished");
            return waitIdle(&page);
        };
        device->clearRequests();
        QVERIFY(enter(QString()));
        QVERIFY(leave());
        QCOMPARE(sent(device, 0xDB34), QList<QByteArray>());

        device->setSilentWhen(0xDB34, [](const QByteArray &c) { return !c.isEmpty() && uchar(c.at(0)) == 205; });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QVERIFY(enter(QStringLiteral("205")));
        QCOMPARE(messages(said), QStringList{"Get Flag Comment (Time Out)!"});
        device->setSilentWhen(0xDB34, nullptr);
        device->clearRequests();
        said.clear();
        QVERIFY(leave());
        QCOMPARE(sent(device, 0xDB34), QList<QByteArray>());
        QVERIFY(enter(QString()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(once(sent(device, 0xDB34)), QList<QByteArray>{hex("cd")});
        QCOMPARE(flagA->comment->text(), QStringLiteral("Gate"));

        device->clearRequests();
        QVERIFY(enter(QString()));
        QCOMPARE(sent(device, 0xDB34), QList<QByteArray>());
        flagA->comment->selectAll();
        QTest::keyClicks(flagA->comment, QStringLiteral("Gates"));
        flagA->saveComment->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xDB36).value(0).left(6), QByteArray("\xcdGates"));
    }

    // A flag number typed but not picked (no Enter, the field not left)
    // as a job starts is no number read: the number read stays the one
    // shown, the typed one stays in the field, and Enter on it reads its
    // own comment (the job used to take it as read, and Enter then read
    // nothing, leaving the other flag's comment beside it).
    void aFlagNumberTypedButNotPickedIsNoNumberRead()
    {
        // Block 3 names flag 201 for flag A.
        logic.records[2][17] = char(201);
        holdFlagComments({{201, "Gate"}, {205, "Door"}});
        Page page;
        LogicFlagItem *flagA = openWithFlagA(page);
        QVERIFY(flagA);
        QLineEdit *number = flagA->number;
        QCOMPARE(number->text(), QStringLiteral("201"));
        QCOMPARE(flagA->comment->text(), QStringLiteral("Gate"));
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("205"));
        page.pushButtonRefreshSensorStatus->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(number->text(), QStringLiteral("205"));
        QCOMPARE(page.shownKey(number), 201);

        device->clearRequests();
        QTest::keyClick(number, Qt::Key_Return);
        QVERIFY(waitIdle(&page));
        QCOMPARE(once(sent(device, 0xDB34)), QList<QByteArray>{hex("cd")});
        QCOMPARE(flagA->comment->text(), QStringLiteral("Door"));
    }

    // Flag A's comment shown is flag 201's while the user has typed 205 and
    // not picked it: "Save Comment" is refused, the comment as read or typed
    // over; "Save Logic" sends the block naming flag 205 and a comment the
    // user typed under it, but never 201's comment as read, and says so.
    // Once 205 is picked its own comment comes and saves under it.
    void aFlagNumberTypedButNotPickedGetsNoCommentOfAnother_data()
    {
        QTest::addColumn<bool>("saveLogic");
        QTest::addColumn<bool>("touched");
        QTest::newRow("Save Logic, comment untouched") << true << false;
        QTest::newRow("Save Logic, comment typed over") << true << true;
        QTest::newRow("Save Comment, comment untouched") << false << false;
        QTest::newRow("Save Comment, comment typed over") << false << true;
    }

    void aFlagNumberTypedButNotPickedGetsNoCommentOfAnother()
    {
        QFETCH(bool, saveLogic);
        QFETCH(bool, touched);
        const QByteArray door = QByteArray("Door").leftJustified(20, '\0');
        const QByteArray bell = QByteArray("Bell").leftJustified(20, '\0');
        logic.records[2][17] = char(201);
        logic.flagComments.insert(201, QByteArray("Gate").leftJustified(20, '\0'));
        logic.flagComments.insert(205, door);
        Page page;
        LogicFlagItem *flagA = openWithFlagA(page);
        QVERIFY(flagA);
        QLineEdit *number = flagA->number;
        if (touched) {
            flagA->comment->selectAll();
            QTest::keyClicks(flagA->comment, QStringLiteral("Bell"));
        }
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("205"));
        QCOMPARE(page.shownKey(number), 201);

        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        (saveLogic ? page.pushButtonLogic : flagA->saveComment)->click();
        QVERIFY(waitIdle(&page));
        // Flag B's own comment goes on Save Logic.
        QList<QByteArray> under205;
        for (const QByteArray &write : sent(device, 0xDB36)) {
            if (uchar(write.at(0)) == 205)
                under205 << write.mid(1);
        }
        if (saveLogic) {
            QCOMPARE(messages(said),
                     QStringList{touched ? QStringLiteral("Success!")
                                         : QStringLiteral("The logic was saved, but not the flag comment: the comment "
                                                          "shown was read for another flag number! Not Sent: Save "
                                                          "Flag NO.205 Comment")});
            const QList<QByteArray> records = sent(device, 0x2024, 0x13);
            QCOMPARE(records.size(), 1);
            QCOMPARE(uchar(records.at(0).at(17)), uchar(205));
            QCOMPARE(under205, touched ? QList<QByteArray>{bell} : QList<QByteArray>());
        } else {
            QCOMPARE(messages(said), QStringList{notRead});
            QCOMPARE(device->requests().size(), 0);
        }
        const QByteArray held = saveLogic && touched ? bell : door;
        QCOMPARE(logic.flagComments.value(205), held);

        QTest::keyClick(number, Qt::Key_Return);
        QVERIFY(waitIdle(&page));
        QCOMPARE(flagA->comment->text(), QString::fromLatin1(held).remove(QChar(0)));
        device->clearRequests();
        said.clear();
        flagA->saveComment->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xDB36), QList<QByteArray>{hex("cd") + held});
    }

    // Flag A's comment left out as above, flag B's then cut by a Stop: the
    // cut names both as not sent.
    void aStopAfterAFlagCommentLeftOutNamesIt()
    {
        logic.records[2][17] = char(201);
        logic.records[2][19] = char(202);
        holdFlagComments({{201, "Gate"}, {202, "Sink"}});
        Page page;
        LogicFlagItem *flagA = openWithFlagA(page);
        QVERIFY(flagA);
        flagA->number->selectAll();
        QTest::keyClicks(flagA->number, QStringLiteral("205"));
        device->setHoldWhen([](const QByteArray &request) {
            return request.size() > 26 && (request.mid(21, 2) + contentOf(request)).startsWith(hex("db36 ca"));
        });
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.pushButtonLogic->click();
        QVERIFY(PageFixture::stopWhileHeld(&page, device));
        QCOMPARE(messages(said), QStringList{"The save was interrupted, please read the device again! Not Sent: "
                                             "Save Flag NO.205 Comment, Save Flag NO.202 Comment"});
        QCOMPARE(uchar(sent(device, 0x2024, 0x13).value(0).at(17)), uchar(205));
    }
};

QTEST_MAIN(TestLogicReadGuard)
#include "tst_logicreadguard.moc"
