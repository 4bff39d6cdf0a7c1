// The logic diagram editor over a read that did not come whole: the comment,
// the table list or a table's record silent or one byte short. What the read
// fills shows nothing and takes nothing (the user's own presses, drags and
// keys through the window), its Save or "Modify Comment" is refused with
// words and sends nothing, the chooser stays free, and the logic read again
// gives everything back.
#define QTEST_QPA_MOUSE_HANDLING
#include "broadcastsocket.h"
#include "globals.h"
#include "logicdiagramdevice.h"
#include "logictopoctrl.h"
#include "logictopomainplatform.h"
#include "mymainwindow.h"
#include "pagefixture.h"
#include "threadwidgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace LogicDiagramDevice;
using PageFixture::messages;

namespace {

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

struct EditorProbe : LogicTopoMainPlatform
{
    using LogicTopoMainPlatform::canvas;
    using LogicTopoMainPlatform::commentEdit;
    using LogicTopoMainPlatform::currentLogicType;
    using LogicTopoMainPlatform::logicCombo;
    using LogicTopoMainPlatform::modifyCommentButton;
    using LogicTopoMainPlatform::palette;
    using LogicTopoMainPlatform::saveButton;
};

// The device's answer to a read of logic numbers that match, one byte short
// of what it declares: the comment's text, the counted table numbers, the record.
void answerShort(SimDevice *device, State *state, quint16 operation, int logic)
{
    const auto ok = [](const QByteArray &body) { return QByteArray(1, char(0xF8)) + body; };
    device->setResponder(operation, [=](const QByteArray &request) {
        const QByteArray c = contentOf(request);
        const int asked = uchar(c.at(1));
        QByteArray reply;
        if (operation == 0xDA2C) {
            reply = ok(c.left(2) + state->logicComments.value(asked, QByteArray(20, '\0')));
        } else if (operation == 0xDA14) {
            const QByteArray list = state->tableLists.value(asked);
            reply = ok(c.left(2) + char(list.size()) + list);
        } else {
            reply = ok(state->records.value(asked * 100 + uchar(c.at(2)), QByteArray(53, '\0')));
        }
        if (asked == logic)
            reply.chop(1);
        return reply;
    });
}

QString failureWords(quint16 operation, bool silent)
{
    const char *name = operation == 0xDA2C ? "Get Logic Comment" : operation == 0xDA14 ? "Get Table NO" : "Get Logic Status";
    return silent ? QStringLiteral("%1 (Time Out)!").arg(QLatin1String(name))
                  : QStringLiteral("Failed To %1!").arg(QLatin1String(name));
}

QPoint topLeftOf(const LogicTopoTable &table)
{
    return QPoint(table.x, table.y);
}

} // namespace

class TestLogicDiagramEditorRead : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    State state;
    QPointer<EditorProbe> editor;
    QScopedPointer<QSignalSpy> said;

    // The read of logic 1 as it opens, with whatever the device was told.
    void openEditor()
    {
        editor = new EditorProbe;
        editor->setDeviceContext(1, 20, 0x0454, QStringLiteral("1-20-Logic"), QStringLiteral("KZ-LOGIC"), QString());
        editor->logicNo = 1;
        editor->setWindowModality(Qt::NonModal);
        said.reset(new QSignalSpy(editor.data(), &MyMainWindow::signalsMessage));
        editor->resize(1280, 728);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.data()));
        QCoreApplication::processEvents();
        editor->showLogic();
        QTRY_VERIFY_WITH_TIMEOUT(!editor->isThreadRunning(), 30000);
        QCoreApplication::processEvents();
    }

    // Requests of operation were sent (a silent one is tried again), each
    // with content.
    bool askedOnly(quint16 operation, const QByteArray &content) const
    {
        const QList<QByteArray> asked = sent(device, operation);
        return !asked.isEmpty() && asked.count(content) == asked.size();
    }

    QWidget *view() const { return editor->canvas->viewport(); }

    // A press, two moves with the button held and the release, as the
    // window gets them.
    void dragOnCanvas(const QPoint &from, const QPoint &to)
    {
        QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view(), (from + to) / 2);
        QTest::mouseMove(view(), to);
        QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, to);
    }

    // The user's own choice of the chooser's item, from its list by the
    // keys (the item shown chosen again, too).
    void chooseInList(int index)
    {
        ThreadComboBox *combo = editor->logicCombo;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_F4);
        QAbstractItemView *list = combo->view();
        QTRY_VERIFY(list->isVisible());
        for (int row = combo->currentIndex(); row < index; ++row)
            QTest::keyClick(list, Qt::Key_Down);
        for (int row = combo->currentIndex(); row > index; --row)
            QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex().row(), index);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!editor->isThreadRunning(), 30000);
        QCoreApplication::processEvents();
    }

    // Everything the comment's read fills, as it stands.
    void checkComment(bool read, const QString &text)
    {
        QCOMPARE(editor->commentEdit->text(), read ? text : QString());
        QCOMPARE(editor->commentEdit->isEnabled(), read);
        QCOMPARE(editor->modifyCommentButton->isEnabled(), read);
    }

    // Everything the diagram's read fills: the canvas and its tables, the
    // palette, the save.
    void checkDiagram(bool read, const QList<QPoint> &tables)
    {
        QList<QPoint> shown;
        for (const LogicTopoTable &table : editor->canvas->tables())
            shown << topLeftOf(table);
        QCOMPARE(shown, read ? tables : QList<QPoint>());
        QCOMPARE(editor->canvas->isEnabled(), read);
        QCOMPARE(view()->isEnabled(), read);
        QCOMPARE(editor->saveButton->isEnabled(), read);
        for (QPushButton *tool : editor->palette)
            QCOMPARE(tool->isEnabled(), read);
    }

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 20, 0x0454, this);
        state = State();
        // Logic 1: an AND table at (100, 100); logic 2: an OR table at (400,
        // 200) (a record's y counts from 32 above the canvas).
        state.tableLists[1] = hex("01");
        state.records[101] = hex("00 01 01 01 00 0064 0084 0000") + QByteArray(42, '\0');
        state.logicComments[1] = text20("logic1");
        state.tableLists[2] = hex("02");
        state.records[202] = hex("00 02 02 02 00 0190 00e8 0000") + QByteArray(42, '\0');
        state.logicComments[2] = text20("logic2");
        serve(device, &state);
    }

    void cleanup()
    {
        said.reset();
        delete editor;
        delete device;
        busSocket.closeSockets();
    }

    // Opened over each read failed: the comment (the diagram is read all
    // the same), the table list, a table's record.
    void heldOverAFailedRead_data()
    {
        QTest::addColumn<quint16>("operation");
        QTest::addColumn<bool>("silent");
        QTest::newRow("comment silent") << quint16(0xDA2C) << true;
        QTest::newRow("comment one byte short") << quint16(0xDA2C) << false;
        QTest::newRow("table list silent") << quint16(0xDA14) << true;
        QTest::newRow("table list one byte short") << quint16(0xDA14) << false;
        QTest::newRow("table record silent") << quint16(0xDA18) << true;
        QTest::newRow("table record one byte short") << quint16(0xDA18) << false;
    }

    void heldOverAFailedRead()
    {
        QFETCH(quint16, operation);
        QFETCH(bool, silent);
        const bool commentFails = operation == 0xDA2C;
        if (silent)
            device->setBehaviour(operation, SimDevice::Behaviour::Silent);
        else
            answerShort(device, &state, operation, 1);
        openEditor();
        QCOMPARE(messages(*said), QStringList{failureWords(operation, silent)});
        QVERIFY(askedOnly(0xDA2C, hex("00 01")));
        QVERIFY(askedOnly(0xDA14, hex("00 01")));
        checkComment(!commentFails, QStringLiteral("logic1"));
        checkDiagram(commentFails, {QPoint(100, 100)});
        QVERIFY(editor->logicCombo->isEnabled());
        said->clear();
        device->clearRequests();

        if (commentFails) {
            // Keys into the held field, a click on its button: nothing.
            editor->commentEdit->setFocus();
            QTest::keyClicks(editor->commentEdit, QStringLiteral("typed"));
            QTest::mouseClick(editor->modifyCommentButton, Qt::LeftButton);
            QCOMPARE(editor->commentEdit->text(), QString());
            // The button's press reaching the window all the same is refused.
            emit editor->modifyCommentButton->clicked();
        } else {
            // The AND tool, a press to place, a drag and a double press on
            // the held canvas: nothing.
            QTest::mouseClick(editor->palette[LogicTopoMainPlatform::AndTool], Qt::LeftButton);
            QCOMPARE(editor->currentLogicType, int(LogicTopoMainPlatform::SelectTool));
            editor->palette[LogicTopoMainPlatform::AndTool]->click();
            QCOMPARE(editor->currentLogicType, int(LogicTopoMainPlatform::SelectTool));
            QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
            dragOnCanvas(QPoint(110, 110), QPoint(300, 300));
            QTest::mouseDClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(110, 110));
            QCoreApplication::processEvents();
            QVERIFY(!QApplication::activeModalWidget());
            QTest::mouseClick(editor->saveButton, Qt::LeftButton);
            emit editor->saveButton->clicked();
            QVERIFY(!editor->diagramChanged());
        }
        QCOMPARE(messages(*said), QStringList{notRead});
        QTest::qWait(200);
        QCOMPARE(device->requests().size(), 0);
        checkComment(!commentFails, QStringLiteral("logic1"));
        checkDiagram(commentFails, {QPoint(100, 100)});

        // The device answers again; the logic shown chosen again is read
        // again and given back whole.
        serve(device, &state);
        device->setBehaviour(operation, SimDevice::Behaviour::Answer);
        said->clear();
        chooseInList(0);
        QCOMPARE(messages(*said), QStringList());
        QCOMPARE(sent(device, 0xDA2C), QList<QByteArray>{hex("00 01")});
        QCOMPARE(sent(device, 0xDA14), QList<QByteArray>{hex("00 01")});
        checkComment(true, QStringLiteral("logic1"));
        checkDiagram(true, {QPoint(100, 100)});

        // And takes the user's hands: a drag, a table placed, a comment typed.
        device->clearRequests();
        dragOnCanvas(QPoint(110, 110), QPoint(160, 130));
        QCOMPARE(topLeftOf(editor->canvas->tables().at(0)), QPoint(150, 120));
        QTest::mouseClick(editor->palette[LogicTopoMainPlatform::OrTool], Qt::LeftButton);
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
        QCOMPARE(editor->canvas->tables().size(), 2);
        QTest::mouseClick(editor->saveButton, Qt::LeftButton);
        QTRY_VERIFY(!editor->isThreadRunning());
        QCOMPARE(sent(device, 0xDA16), QList<QByteArray>{hex("00 01 02 01 02")});
        QCOMPARE(sent(device, 0xDA1A).size(), 2);
        QCOMPARE(sent(device, 0xDA1A).value(0).left(11), hex("00 01 01 01 00 0096 0098 0000"));
        editor->commentEdit->selectAll();
        QTest::keyClicks(editor->commentEdit, QStringLiteral("hall"));
        QTest::mouseClick(editor->modifyCommentButton, Qt::LeftButton);
        QTRY_VERIFY(!editor->isThreadRunning());
        QCOMPARE(sent(device, 0xDA2E), QList<QByteArray>{hex("00 01") + text20("hall")});
        QCOMPARE(messages(*said), (QStringList{"Success!", "Success!"}));
    }

    // Logic 2 chosen with its comment failed: the field holds nothing of
    // logic 1's and takes nothing, "Modify Comment" is refused, logic 2's
    // diagram is read all the same; chosen again, its comment comes.
    void chooserOverAFailedComment_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent") << true;
        QTest::newRow("one byte short") << false;
    }

    void chooserOverAFailedComment()
    {
        QFETCH(bool, silent);
        openEditor();
        checkComment(true, QStringLiteral("logic1"));
        checkDiagram(true, {QPoint(100, 100)});
        if (silent)
            device->setSilentWhen(0xDA2C, [](const QByteArray &content) { return uchar(content.at(1)) == 2; });
        else
            answerShort(device, &state, 0xDA2C, 2);
        device->clearRequests();
        said->clear();

        chooseInList(1);
        QCOMPARE(editor->logicCombo->currentText(), QStringLiteral("2"));
        QCOMPARE(messages(*said), QStringList{failureWords(0xDA2C, silent)});
        QVERIFY(askedOnly(0xDA14, hex("00 02")));
        checkComment(false, QString());
        checkDiagram(true, {QPoint(400, 200)});
        QCOMPARE(editor->canvas->tables().at(0).relationText, QStringLiteral("OR"));

        said->clear();
        device->clearRequests();
        QTest::keyClicks(editor->commentEdit, QStringLiteral("typed"));
        QTest::mouseClick(editor->modifyCommentButton, Qt::LeftButton);
        emit editor->modifyCommentButton->clicked();
        QCOMPARE(messages(*said), QStringList{notRead});
        QTest::qWait(200);
        QCOMPARE(operations(device), QList<quint16>());
        QCOMPARE(state.logicComments.value(2), text20("logic2"));

        // Logic 2 chosen again with the device answering: its comment comes.
        device->setSilentWhen(0xDA2C, nullptr);
        serve(device, &state);
        said->clear();
        chooseInList(1);
        QCOMPARE(messages(*said), QStringList());
        QCOMPARE(sent(device, 0xDA2C), QList<QByteArray>{hex("00 02")});
        checkComment(true, QStringLiteral("logic2"));
        checkDiagram(true, {QPoint(400, 200)});
    }

    // While the edits of logic 1 are written before logic 2 is read, the
    // canvas still shows them and takes nothing: a drag's moves neither.
    void heldWhileTheEditsAreWrittenBeforeARead()
    {
        openEditor();
        dragOnCanvas(QPoint(110, 110), QPoint(160, 130));
        QCOMPARE(topLeftOf(editor->canvas->tables().at(0)), QPoint(150, 120));
        device->clearRequests();
        device->holdOperation(0xDA1A);
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
            qobject_cast<QMessageBox *>(QApplication::activeModalWidget())->button(QMessageBox::Yes)->click();
        });
        QTest::keyClick(editor->logicCombo, Qt::Key_Down);
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(!editor->canvas->isEnabled());
        dragOnCanvas(QPoint(160, 130), QPoint(400, 400));
        QTest::mouseDClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(160, 130));
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(topLeftOf(editor->canvas->tables().at(0)), QPoint(150, 120));
        device->releaseHeld();
        QTRY_VERIFY_WITH_TIMEOUT(!editor->isThreadRunning(), 30000);
        QCoreApplication::processEvents();
        QCOMPARE(sent(device, 0xDA1A).value(0).left(11), hex("00 01 01 01 00 0096 0098 0000"));
        checkComment(true, QStringLiteral("logic2"));
        checkDiagram(true, {QPoint(400, 200)});
        QVERIFY(!editor->diagramChanged());
    }
};

QTEST_MAIN(TestLogicDiagramEditorRead)
#include "tst_logicdiagrameditorread.moc"
