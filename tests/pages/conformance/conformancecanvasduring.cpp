// P5 over a window a page's canvas menu opens (Row::canvasWindows), as the
// program opens it: its own window over the page, not a host's widget. The
// user's change made and saved, the save's first write held: the canvas
// pressed, moved, released and double-clicked there changes nothing it
// holds and opens no window, and the save ends as pressed.
#include "conformancerunner.h"

#include "canvaswindow.h"
#include "conformancep6parts.h"
#include "pagehands.h"

#include "mydialog.h"
#include "mymainwindow.h"
#include "pagefixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace Conformance {

namespace {

const QString canvasCheck = QStringLiteral("P5 canvas pressed during a save");

// The press, moves, release and double-click of a drag across the canvas
// from a point, and a bare move.
void pressAcross(QWidget *canvas, const QPoint &from)
{
    const QPoint by(40, 30);
    dragOn(canvas, from, by);
    QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, from);
    // A bare move over it, no button held.
    QMouseEvent bare(QEvent::MouseMove, from + by, canvas->mapToGlobal(from + by), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(canvas, &bare);
}

} // namespace

void Runner::canvasDuringSave_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.canvasWindows.size(); ++i)
            QTest::addRow("%s %s, its canvas pressed during its save", qPrintable(row.pageClass),
                          qPrintable(row.canvasWindows.at(i).action))
                << row.pageClass << i;
    }
}

void Runner::canvasDuringSave()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, index);
    const Row &row = rowNamed(page);
    const Row::CanvasWindow &opened = row.canvasWindows.at(index);
    pendingClass = page;
    pending = QStringLiteral("P5");
    OpenPage shown = begin(row, P6::p6Pattern, Opening::Read);
    QVERIFY(shown);
    // Opened as the user opens it: the page's canvas menu, its item picked.
    QString fault;
    MyMainWindow *window = openFromCanvasMenu(shown.get(), opened.action, &fault);
    QVERIFY2(window, qPrintable(fault));
    QPointer<MyMainWindow> alive(window);
    QWidget *canvas = opened.canvas(window);
    QAbstractButton *save = opened.saveButton(window);
    QVERIFY2(canvas && save, "the window's canvas or save not found");
    // The user's change, then the save, its first write held.
    opened.edit(window);
    const QString edited = opened.shown(window);
    device->clear();
    device->holdFromNow();
    save->click();
    QTRY_VERIFY_WITH_TIMEOUT(device->heldCount() > 0, 30000);
    // A window the presses open is closed as it comes, and named.
    QStringList openedWhileSaving;
    const QList<QWidget *> standing = windowsShown();
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget *one : windowsShown()) {
            if (!standing.contains(one)) {
                openedWhileSaving << QString::fromLatin1(one->metaObject()->className()) + QStringLiteral(" \"")
                                         + one->windowTitle() + QLatin1Char('"');
                one->close();
            }
        }
    });
    closer.start(20);
    pressAcross(canvas, opened.pressAt(window));
    QApplication::processEvents();
    const QString pressed = opened.shown(window);
    device->release();
    QTRY_VERIFY_WITH_TIMEOUT(!alive || !window->isThreadRunning(), 30000);
    QApplication::processEvents();
    closer.stop();
    QVERIFY2(alive, "the window went during its save");
    const QString ended = opened.shown(window);
    QStringList faults;
    if (pressed != edited)
        faults << QStringLiteral("pressed while it saved, the canvas went from [%1] to [%2]").arg(edited, pressed);
    else if (ended != edited)
        faults << QStringLiteral("after its save the canvas shows [%1], not the [%2] saved").arg(ended, edited);
    openedWhileSaving.removeDuplicates();
    if (!openedWhileSaving.isEmpty())
        faults << QStringLiteral("pressed while it saved, it opened %1").arg(openedWhileSaving.join(QStringLiteral(", ")));
    const QStringList wrote = asText(device->writes());
    if (wrote.isEmpty())
        faults << QStringLiteral("its save sent nothing");
    const bool checked = checks(page, canvasCheck);
    QVERIFY2(faults.isEmpty() || !checked,
             qPrintable(QStringLiteral("%1, its save [%2]: %3")
                            .arg(opened.action, wrote.join(QStringLiteral(", ")), faults.join(QStringLiteral("; ")))));
    steps[page][QStringLiteral("canvas-during-save")] += 1;
    pendingRecords = 1;
    delete window;
}

} // namespace Conformance
