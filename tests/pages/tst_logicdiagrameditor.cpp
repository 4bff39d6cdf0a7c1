// The logic diagram editor window against the simulated device: placing,
// dragging, linking and deleting tables with the mouse and the table menu,
// links the diagram's rules refuse, and what a save writes.
#include "broadcastsocket.h"
#include "globals.h"
#include "logicdiagramdevice.h"
#include "logictopoctrl.h"
#include "logictopolinkdlg.h"
#include "logictopomainplatform.h"
#include "mymainwindow.h"
#include "pagefixture.h"
#include "threadwidgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace LogicDiagramDevice;
using PageFixture::messages;

namespace {

// The simulated device listens here on the loopback network, and init() opens the bus on the same
// address, so both must use this one constant.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// The using declarations make these inherited members reachable from the test. This works by plain
// access because openEditor() really constructs an EditorProbe, unlike the link dialog, which the
// editor creates itself.
struct EditorProbe : LogicTopoMainPlatform
{
    using LogicTopoMainPlatform::canvas;
    using LogicTopoMainPlatform::currentLogicType;
    using LogicTopoMainPlatform::logicCombo;
    using LogicTopoMainPlatform::modifyCommentButton;
    using LogicTopoMainPlatform::palette;
    using LogicTopoMainPlatform::saveButton;
    using LogicTopoMainPlatform::startTableNo;
    using LogicTopoMainPlatform::tableMenu;
};

// The link dialog is a LogicTopoLinkDlg, never one of these: its protected
// parts are reached through pointers to them.
struct LinkProbe : LogicTopoLinkDlg
{
    // Naming the member through LinkProbe satisfies the protected access check, while the
    // resulting pointer belongs to the base class and so applies to a plain LogicTopoLinkDlg
    // without a cast. The index counts from 0, so pin 2 of a table is index 1 in all three
    // helpers.
    static QRadioButton *pin(LogicTopoLinkDlg *dialog, int i) { return (dialog->*&LinkProbe::pinButtons)[i]; }
    static QLabel *used(LogicTopoLinkDlg *dialog, int i) { return (dialog->*&LinkProbe::usedLabels)[i]; }
    static QCheckBox *removeBox(LogicTopoLinkDlg *dialog, int i) { return (dialog->*&LinkProbe::removeBoxes)[i]; }
};

// Delivers the event synchronously, so the widget has handled it by the time this returns. The
// buttons argument is the state after the event: the left button for a press or a move while
// dragging, none for a release.
void mouse(QWidget *target, QEvent::Type type, const QPoint &point, Qt::MouseButtons buttons)
{
    // A move is caused by no button, so Qt expects NoButton here and the held button in the
    // buttons argument instead.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, target->mapToGlobal(point), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The halfway move makes the target handle more than one step, so a position that is worked out
// from the previous move rather than from the press would show up in the final place.
void drag(QWidget *target, const QPoint &from, const QPoint &to)
{
    mouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(target, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    mouse(target, QEvent::MouseMove, to, Qt::LeftButton);
    mouse(target, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Runs when the next modal dialog shows.
void whenModal(const std::function<void(QWidget *)> &act)
{
    // Must be called before the action that opens the dialog, because that action does not return
    // until the dialog closes. The zero timer fires inside the dialog's own event loop. The
    // callback is captured by value since whenModal() has returned by then, and it has to close
    // the dialog or the test stays blocked.
    QTimer::singleShot(0, [act] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        act(QApplication::activeModalWidget());
    });
}

} // namespace

// A new bus, device and state are set up around each case, while the case opens the editor itself.
// That lets it change the state first, so that the editor reads the prepared diagrams.
class TestLogicDiagramEditor : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // The device answers from this object through the pointer given to serve(), so changes made
    // after init() still take effect. It has to outlive the device.
    State state;
    // Becomes null when the window deletes itself on closing. The closing tests wait for that, and
    // cleanup() may then delete it without harm.
    QPointer<EditorProbe> editor;

    // Opens the window on one logic number and returns once its first read has ended. The number
    // must be set before showLogic(), which starts that read.
    void openEditor(int logicNo)
    {
        editor = new EditorProbe;
        editor->setDeviceContext(1, 20, 0x0454, QStringLiteral("1-20-Logic"), QStringLiteral("KZ-LOGIC"), QString());
        editor->logicNo = logicNo;
        // Non-modal, so that whenModal() finds the dialog opened by a test and not the editor
        // window.
        editor->setWindowModality(Qt::NonModal);
        editor->showLogic();
        editor->resize(1280, 728);
        editor->show();
        // The read runs in a thread. After it ends, pending events are processed so that the
        // diagram is complete before a test touches it.
        QTRY_VERIFY(!editor->isThreadRunning());
        QCoreApplication::processEvents();
    }

    // A palette button arms one tool, and the next click on the canvas uses it up. The two checks
    // on currentLogicType pin this: it equals the tool after the button and is back to 0 after the
    // click.
    void place(int tool, const QPoint &point)
    {
        editor->palette[tool]->click();
        QCOMPARE(editor->currentLogicType, tool);
        QTest::mouseClick(editor->canvas->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QCOMPARE(editor->currentLogicType, 0);
    }

    // Opens the table menu at point and triggers its entry.
    void menu(const QPoint &point, int entry)
    {
        // Emitting the signal directly replaces a right click. The point is matched against table
        // positions, so (60, 60) hits a table placed at (50, 50).
        editor->customContextMenuRequested(point);
        QVERIFY(editor->tableMenu);
        // Entries count from 0: 3 confirms the starting point, 4 the ending point and 5 deletes
        // the table. Triggering the action does not close the popup, hence the hide() after it.
        editor->tableMenu->actions().at(entry)->trigger();
        editor->tableMenu->hide();
    }

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        // The bus comes first because the device is created on its port.
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 20, 0x0454, this);
        state = State();
        serve(device, &state);
    }

    void cleanup()
    {
        // The editor goes before the device and the sockets it talks through. The device is
        // deleted by hand although it has a parent, since that parent lives through all the cases.
        delete editor;
        delete device;
        busSocket.closeSockets();
    }

    // One long session in which each step starts from the positions, links and messages left by
    // the one before, so inserting or moving a step changes the numbers expected later.
    void editAndSave()
    {
        openEditor(5);
        QCOMPARE(editor->logicCombo->currentText(), QStringLiteral("5"));
        // Opening asks for the diagram by its number in two bytes, high byte first: logic 5 is 00
        // 05.
        QCOMPARE(sent(device, 0xDA14), QList<QByteArray>{hex("00 05")});
        QCOMPARE(sent(device, 0xDA2C), QList<QByteArray>{hex("00 05")});
        QSignalSpy said(editor.data(), &MyMainWindow::signalsMessage);
        LogicTopoCtrl *canvas = editor->canvas;
        QWidget *view = canvas->viewport();
        const QSize size = canvas->canvasSize();

        editor->saveButton->click();
        QCOMPARE(messages(said), QStringList{"No need to save the data!"});
        // The spy keeps collecting, so it is emptied wherever a later check compares the whole
        // list of messages.
        said.clear();

        // Placing: each table needs its palette button again.
        place(LogicTopoMainPlatform::AndTool, QPoint(30, 40));
        place(LogicTopoMainPlatform::OrTool, QPoint(400, 200));
        // No tool is armed here, so the click must not add a third table.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(700, 300));
        QCOMPARE(canvas->tables().size(), 2);
        QCOMPARE(QPoint(canvas->tables().at(0).x, canvas->tables().at(0).y), QPoint(30, 40));
        QCOMPARE(canvas->tables().at(0).relationText, QStringLiteral("AND"));
        QCOMPARE(canvas->tables().at(1).titleText, QStringLiteral("NO.2:"));

        // Dragging by the point pressed; the canvas edges stop it.
        drag(view, QPoint(40, 50), QPoint(140, 150));
        // The press was 10 right and 10 below the corner at (30, 40), and that offset is kept: a
        // drop at (140, 150) puts the corner at (130, 140).
        QCOMPARE(QPoint(canvas->tables().at(0).x, canvas->tables().at(0).y), QPoint(130, 140));
        drag(view, QPoint(140, 150), QPoint(size.width() + 500, -300));
        // The corner stops 220 short of the right edge, which is the table's width, and at 0 at
        // the top, so the table stays wholly on the canvas.
        QCOMPARE(QPoint(canvas->tables().at(0).x, canvas->tables().at(0).y), QPoint(size.width() - 220, 0));
        drag(view, QPoint(size.width() - 210, 10), QPoint(60, 60));
        QCOMPARE(QPoint(canvas->tables().at(0).x, canvas->tables().at(0).y), QPoint(50, 50));

        // No menu on empty canvas; six entries on a table.
        editor->customContextMenuRequested(QPoint(900, 600));
        QVERIFY(!editor->tableMenu);
        editor->customContextMenuRequested(QPoint(60, 60));
        QStringList entries;
        for (QAction *action : editor->tableMenu->actions())
            entries << action->text();
        QCOMPARE(entries, (QStringList{"&Modify Commands For Current Table", "&Pin Setup", "&Modify Comment",
                                       "&Confirm Starting Point", "&Confirm Ending Point", "&Delete Logic Table"}));
        editor->tableMenu->hide();

        // Links the rules refuse.
        menu(QPoint(60, 60), 4);
        QCOMPARE(messages(said), QStringList{"There is no starting table!"});
        menu(QPoint(60, 60), 3);
        // This is the table's number, counted from 1, not its index in tables().
        QCOMPARE(editor->startTableNo, 1);
        menu(QPoint(60, 60), 4);
        QCOMPARE(messages(said).last(), QStringLiteral("The starting and ending table can not be the same!"));

        // Table 1's output into pin 2 of table 2.
        whenModal([](QWidget *modal) {
            auto *dialog = qobject_cast<LogicTopoLinkDlg *>(modal);
            QVERIFY(dialog);
            QVERIFY(LinkProbe::pin(dialog, 1)->isEnabled());
            LinkProbe::pin(dialog, 1)->setChecked(true);
            dialog->findChild<QPushButton *>(QString(), Qt::FindChildrenRecursively);
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Ok"))
                    button->click();
            }
        });
        // The dialog opens and closes inside this call, so the pin can be checked right after it.
        menu(QPoint(410, 210), 4);
        const LogicTopoTable &linked = canvas->tables().at(1);
        // Pin type 1 marks a link to another table, and the pin source then holds that table's
        // number.
        QCOMPARE(int(linked.pinType[1]), 1);
        QCOMPARE(int(linked.pinSource[1]), 1);
        QCOMPARE(linked.pinText[1], QStringLiteral("  Linked To Table: 1"));
        // The link leaves the source at its right edge: from (50, 50) that is 50 + 220 = 270
        // across and 50 + 77 = 127 down. It ends just left of the target's pin: from (400, 200)
        // that is 399 across and 272 down.
        QCOMPARE(linked.linkStart[1], QPoint(270, 127));
        QCOMPARE(linked.pinAnchor[1], QPoint(399, 272));

        // The link moves with its source.
        drag(view, QPoint(60, 60), QPoint(70, 80));
        // The drag moved table 1 by (10, 20) to (60, 70), so the stored start of the link in table
        // 2 must follow from (270, 127) to (280, 147).
        QCOMPARE(canvas->tables().at(1).linkStart[1], QPoint(280, 147));
        QCoreApplication::processEvents();
        editor->grab().save(TestEnv::screenshotPath(QStringLiteral("logictopomainplatform.png")));

        // The used pin is offered for removal only; a pin with a condition is free.
        canvas->tables()[1].pinType[3] = 5;
        whenModal([](QWidget *modal) {
            auto *dialog = qobject_cast<LogicTopoLinkDlg *>(modal);
            QVERIFY(dialog);
            QVERIFY(!LinkProbe::pin(dialog, 1)->isEnabled());
            QVERIFY(LinkProbe::used(dialog, 1)->isVisible());
            QVERIFY(LinkProbe::pin(dialog, 3)->isEnabled());
            QVERIFY(!LinkProbe::removeBox(dialog, 0)->isVisible());
            dialog->reject();
        });
        menu(QPoint(410, 210), 4);
        QCOMPARE(int(canvas->tables().at(1).pinType[1]), 1);

        // Saving writes the list and both records.
        canvas->tables()[1].pinType[3] = 0;
        said.clear();
        editor->saveButton->click();
        QTRY_VERIFY(!editor->isThreadRunning());
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Logic 5, two tables, then their numbers 1 and 2.
        QCOMPARE(sent(device, 0xDA16), QList<QByteArray>{hex("00 05 02 01 02")});
        // After the logic number come the table number, its type, a zero byte, then x and y. The y
        // sent is 32 more than on the canvas: table 1 at (60, 70) gives 003c and 0066 (102), table
        // 2 at (400, 200) gives 0190 and 00e8 (232). Pins take 8 bytes each, so 01 01 opens the
        // second one: a link, from table 1.
        QCOMPARE(sent(device, 0xDA1A),
                 (QList<QByteArray>{hex("00 05 01 01 00 003c 0066 0000") + QByteArray(42, '\0'),
                                    hex("00 05 02 02 00 0190 00e8 0000 00000000000000000000"
                                        "0000000000000000 0101000000000000")
                                        + QByteArray(16, '\0')}));
        QVERIFY(!editor->diagramChanged());

        // Deleting the starting table clears the start; the link stays in its pin.
        menu(QPoint(80, 90), 5);
        QCOMPARE(canvas->tables().size(), 1);
        QCOMPARE(canvas->tables().at(0).linkStart[1], QPoint(-1, -1));
        said.clear();
        menu(QPoint(410, 210), 4);
        QCOMPARE(messages(said), QStringList{"There is no starting table!"});

        // A full pin set has no room for a link.
        menu(QPoint(410, 210), 3);
        place(LogicTopoMainPlatform::NorTool, QPoint(700, 300));
        // Types 2 to 5 leave none of the four pins at 0. No whenModal() is set up, since the
        // refusal must come as a message without a dialog opening.
        for (int i = 0; i < 4; ++i)
            canvas->tables()[1].pinType[i] = quint8(2 + i);
        menu(QPoint(710, 310), 4);
        QCOMPARE(messages(said).last(), QStringLiteral("Without any available position!"));
    }

    void tenTablesAtMost()
    {
        openEditor(1);
        QSignalSpy said(editor.data(), &MyMainWindow::signalsMessage);
        // From the second one on, the clicks land on tables already placed, for example (15, 15)
        // inside the one at (10, 10). With a tool armed this must still place a table and not
        // start a drag.
        for (int i = 0; i < 10; ++i)
            place(LogicTopoMainPlatform::NandTool, QPoint(10 + 5 * i, 10 + 5 * i));
        QCOMPARE(editor->canvas->tables().size(), 10);
        QCOMPARE(messages(said), QStringList());
        // The refused eleventh table also uses up the armed tool, as place() checks.
        place(LogicTopoMainPlatform::AndTool, QPoint(600, 400));
        QCOMPARE(editor->canvas->tables().size(), 10);
        QCOMPARE(messages(said), QStringList{"The max table number is 10!"});
    }

    // Another logic number after an edit: Yes writes the edit under its own
    // number first; No drops it. Closing asks the same.
    void changePrompt()
    {
        // Logic 3 gets one table, number 1, of type 4 (shown as NOR) at x 100. It is in place
        // before the editor asks for logic 3 later in the case.
        state.tableLists[3] = hex("01");
        state.records[301] = hex("00 03 01 04 00 0064 0064 0000") + QByteArray(42, '\0');
        openEditor(5);
        place(LogicTopoMainPlatform::AndTool, QPoint(30, 40));
        device->clearRequests();
        whenModal([](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("The data has been changed,do you want to save it?"));
            box->button(QMessageBox::Yes)->click();
        });
        // Combo index 2 is logic 3. The call returns after the prompt has been answered, and the
        // save and the read that follow are awaited below.
        editor->logicCombo->setCurrentIndex(2);
        QTRY_VERIFY(!editor->isThreadRunning());
        QList<quint16> ops = operations(device);
        // The order is the point: both writes of the old diagram precede the first request for the
        // new one.
        QCOMPARE(ops.mid(0, 4), (QList<quint16>{0xDA16, 0xDA1A, 0xDA2C, 0xDA3C}));
        // Still written under logic 5 with its one table, although the combo already shows 3.
        QCOMPARE(sent(device, 0xDA16).value(0), hex("00 05 01 01"));
        QCOMPARE(sent(device, 0xDA14).value(0), hex("00 03"));
        QCOMPARE(editor->canvas->tables().size(), 1);
        QCOMPARE(editor->canvas->tables().at(0).relationText, QStringLiteral("NOR"));

        editor->canvas->tables()[0].x = 300;   // a change that is not flagged
        place(LogicTopoMainPlatform::OrTool, QPoint(500, 40));
        device->clearRequests();
        whenModal([](QWidget *modal) { qobject_cast<QMessageBox *>(modal)->button(QMessageBox::No)->click(); });
        editor->logicCombo->setCurrentIndex(0);
        QTRY_VERIFY(!editor->isThreadRunning());
        // No list was written, so the edit was dropped, and logic 1 comes up empty because the
        // state holds no tables for it.
        QCOMPARE(operations(device).count(0xDA16), 0);
        QVERIFY(editor->canvas->tables().isEmpty());

        place(LogicTopoMainPlatform::OrTool, QPoint(500, 40));
        QSignalSpy closed(editor.data(), &LogicTopoMainPlatform::updateStatus);
        whenModal([](QWidget *modal) { qobject_cast<QMessageBox *>(modal)->button(QMessageBox::No)->click(); });
        editor->close();
        QCOMPARE(closed.count(), 1);
        // The window is deleted some time after close() returns, so the pointer is polled.
        QTRY_VERIFY(!editor);
    }

    // What meets the diagram's save (held by the device) is refused with
    // words and sends nothing: the comment button, the table menu, the
    // Refresh menu, a drag of the table being written on the canvas (it
    // stays where the save found it). A logic picked meanwhile is read once
    // the save has ended.
    void actionDuringASave_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("comment") << "comment" << QStringList{PageFixture::working};
        QTest::newRow("table menu") << "table menu" << QStringList{PageFixture::working};
        QTest::newRow("refresh menu") << "refresh menu" << QStringList{PageFixture::working};
        QTest::newRow("canvas drag") << "canvas drag" << QStringList{PageFixture::working};
        QTest::newRow("logic pick") << "logic pick" << QStringList();
    }

    void actionDuringASave()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, words);
        openEditor(5);
        place(LogicTopoMainPlatform::AndTool, QPoint(30, 40));
        device->clearRequests();
        // Withholding the reply to the record write keeps the save thread running for as long as
        // the test needs. Waiting for one held request proves that the save has got that far
        // before the action is tried.
        device->holdOperation(0xDA1A);
        editor->saveButton->click();
        QTRY_COMPARE(device->heldCount(), 1);
        QSignalSpy said(editor.data(), &MyMainWindow::signalsMessage);
        if (action == QLatin1String("comment")) {
            // Emitted directly so that the handler runs even if the button is disabled, which
            // tests the handler's own refusal.
            emit editor->modifyCommentButton->clicked();
        } else if (action == QLatin1String("table menu")) {
            editor->customContextMenuRequested(QPoint(60, 60));
            QVERIFY(!editor->tableMenu);
        } else if (action == QLatin1String("refresh menu")) {
            // A menu that opens is closed, so that it fails the case
            // instead of holding it.
            QTimer::singleShot(50, [] {
                if (QWidget *menu = QApplication::activePopupWidget())
                    menu->close();
            });
            const QPoint corner(5, 5);
            QContextMenuEvent event(QContextMenuEvent::Mouse, corner, editor->mapToGlobal(corner));
            QApplication::sendEvent(editor.data(), &event);
        } else if (action == QLatin1String("canvas drag")) {
            drag(editor->canvas->viewport(), QPoint(50, 60), QPoint(250, 260));
        } else {
            // Combo index 6 is logic 7.
            editor->logicCombo->setCurrentIndex(6);
        }
        QCOMPARE(messages(said), words);
        device->releaseHeld();
        // Two waits are needed: the first ends with the save, the events then let a postponed read
        // start, and the second waits for that read.
        QTRY_VERIFY(!editor->isThreadRunning());
        QCoreApplication::processEvents();
        QTRY_VERIFY(!editor->isThreadRunning());
        QCOMPARE(operations(device).count(0xDA2E), 0);
        QCOMPARE(editor->canvas->tables().size(), action == QLatin1String("logic pick") ? 0 : 1);
        if (action == QLatin1String("canvas drag"))
            QCOMPARE(QPoint(editor->canvas->tables().first().x, editor->canvas->tables().first().y), QPoint(30, 40));
        // The picked logic is read exactly once, and the refused actions cause no read.
        QCOMPARE(sent(device, 0xDA14), action == QLatin1String("logic pick") ? QList<QByteArray>{hex("00 07")}
                                                                             : QList<QByteArray>());
    }

    // Closed while its save writes the diagram: the window stays until the
    // last table is written (nothing is asked over it), then goes, and how
    // the save ended is said in the window it was opened from.
    void closingDuringASaveLetsItEnd()
    {
        // Becomes the editor's parent below, and so the window that should report the result once
        // the editor is gone.
        MyMainWindow opener;
        opener.show();
        QSignalSpy told(&opener, &MyMainWindow::signalsMessage);
        openEditor(5);
        // setParent() hides a widget and would otherwise make it an embedded child. Passing its
        // own flags keeps it a window, and it has to be shown again.
        editor->setParent(&opener, editor->windowFlags());
        editor->show();
        place(LogicTopoMainPlatform::AndTool, QPoint(30, 40));
        place(LogicTopoMainPlatform::OrTool, QPoint(400, 200));
        device->clearRequests();
        device->holdOperation(0xDA1A);
        QSignalSpy closed(editor.data(), &LogicTopoMainPlatform::updateStatus);
        editor->saveButton->click();
        QTRY_COMPARE(device->heldCount(), 1);
        // The first record is held and the second is not yet written. No whenModal() is set up
        // because no prompt may appear, and updateStatus must wait until the window really closes.
        editor->close();
        QCoreApplication::processEvents();
        QVERIFY(editor && editor->isVisible());
        QVERIFY(editor->isThreadRunning());
        QCOMPARE(closed.count(), 0);
        device->releaseHeld();
        QTRY_VERIFY(!editor);
        QCOMPARE(closed.count(), 1);
        // Both records arrived, so the close did not cut the save short after the first.
        QCOMPARE(operations(device).count(0xDA1A), 2);
        // Named by the device and the editor, as a dialog closed during its save.
        QCOMPARE(messages(told), QStringList{"1-20-Logic Modify Logic Diagram: Success!"});
    }
};

QTEST_MAIN(TestLogicDiagramEditor)
#include "tst_logicdiagrameditor.moc"
