// A pin held past its widget's reach (Row::pinsPastReach), in the window a
// page's canvas menu opens, as the user reaches it: the table's menu, the
// pin setup, the pin picked. Untouched, its panel tells the level as read
// and the window's save sends it as read; a key at the slider's end,
// applied, makes the end told and sent.
#include "conformancerunner.h"

#include "canvaswindow.h"
#include "conformancep6parts.h"

#include "mydialog.h"
#include "mymainwindow.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace Conformance {

namespace {

// What the dialog's visible percentages say.
QString percentsShown(QWidget *dialog)
{
    QStringList out;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        // Labels of panels not on show are still children of the dialog, so visibility is what
        // limits the answer to the panel now in view.
        if (label->isVisible() && label->text().endsWith(QLatin1Char('%')))
            out << label->text();
    }
    return out.join(QStringLiteral(", "));
}

// The pin chooser: the combo listing the pins by number.
QComboBox *pinChooser(QWidget *dialog)
{
    // There is no name to look up, so the combo is known by its entries: exactly four, from "1" to
    // "4". Null when none fits, which the caller must check.
    for (QComboBox *combo : dialog->findChildren<QComboBox *>()) {
        if (combo->count() == 4 && combo->itemText(0) == QLatin1String("1") && combo->itemText(3) == QLatin1String("4"))
            return combo;
    }
    return nullptr;
}

} // namespace

// Two cases for each pin, untouched and keyed. The column carries the pin's index in the row, not
// its number, and the test looks the pin up again by it.
void Runner::pinPastReach_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("keyed");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.pinsPastReach.size(); ++i) {
            for (bool keyed : {false, true})
                QTest::addRow("%s pin %d past reach%s", qPrintable(row.pageClass), row.pinsPastReach.at(i).pin,
                              keyed ? ", End keyed" : ", untouched")
                    << row.pageClass << i << keyed;
        }
    }
}

void Runner::pinPastReach()
{
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, index);
    QFETCH(bool, keyed);
    const Row &row = rowNamed(page);
    const Row::PinPastReach &pin = row.pinsPastReach.at(index);
    const Row::CanvasWindow &opened = row.canvasWindows.at(pin.window);
    pendingClass = page;
    pending = QStringLiteral("P5");
    OpenPage shown = beginWith(row, {Row::HeldBytes{pin.read, pin.offset, pin.bytes}});
    QVERIFY(shown);
    QString fault;
    MyMainWindow *window = openFromCanvasMenu(shown.get(), opened.action, &fault);
    QVERIFY2(window, qPrintable(fault));
    // Turns null if the window is deleted, so the wait on the save can tell that before it calls
    // into the window.
    QPointer<MyMainWindow> alive(window);
    // The table's menu, by a right click on the table.
    QWidget *canvas = opened.canvas(window);
    QVERIFY2(canvas, "the window's canvas not found");
    const QPoint at = opened.pressAt(window);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
    QApplication::sendEvent(canvas, &event);
    QTRY_VERIFY2_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), "the table opened no menu", 5000);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QAction *item = nullptr;
    for (QAction *one : menu->actions()) {
        if (one->text() == pin.menuItem)
            item = one;
    }
    QVERIFY2(item, qPrintable(QStringLiteral("the table's menu has no \"%1\"").arg(pin.menuItem)));
    menu->close();
    // The dialog runs modally: the user's hands act from inside it.
    const QList<QWidget *> standing = windowsShown();
    // Null both before the dialog is found and after it is destroyed; the wait further down relies
    // on the second.
    QPointer<MyDialog> dialog;
    QString told;
    QString toldAtEnd;
    // Faults met inside the timer's lambda are gathered here, since a QVERIFY there would leave
    // only the lambda and not the test.
    QStringList said;
    // 0 picks the pin, 1 reads its panel and keys End, 2 reads again and applies, 3 waits for the
    // dialog's thread, 4 is done. Each tick takes one step at most, so the dialog handles its
    // events in between.
    int stage = 0;
    // Declared after all that its lambda captures by reference, so it is destroyed first and
    // cannot tick into dead locals when a check returns early.
    QTimer hands;
    QObject::connect(&hands, &QTimer::timeout, [&] {
        if (!dialog) {
            for (QWidget *one : windowsShown()) {
                // Windows already standing are passed over, or the page itself could be taken for
                // the new dialog.
                if (!standing.contains(one) && qobject_cast<MyDialog *>(one))
                    dialog = static_cast<MyDialog *>(one);
            }
            return;
        }
        if (stage == 0) {
            QComboBox *chooser = pinChooser(dialog);
            if (!chooser) {
                said << QStringLiteral("its dialog has no pin chooser");
                dialog->reject();
                stage = 4;
                return;
            }
            // Pins count from 1 and combo entries from 0: pin 3 is entry 2.
            chooser->setCurrentIndex(pin.pin - 1);
            stage = 1;
        } else if (stage == 1) {
            told = percentsShown(dialog);
            QAbstractSlider *slider = nullptr;
            for (QAbstractSlider *one : dialog->findChildren<QAbstractSlider *>()) {
                if (one->isVisible())
                    slider = one;
            }
            // The untouched case ends here: the dialog is left with nothing applied, so the save
            // should carry the level as read.
            if (!keyed || !slider) {
                if (keyed)
                    said << QStringLiteral("its dialog shows no slider for the pin");
                dialog->reject();
                stage = 4;
                return;
            }
            slider->setFocus();
            QTest::keyClick(slider, Qt::Key_End);
            stage = 2;
        } else if (stage == 2) {
            toldAtEnd = percentsShown(dialog);
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QLatin1String("Apply"))
                    button->click();
            }
            stage = 3;
        } else if (stage == 3 && !dialog->isThreadRunning()) {
            dialog->reject();
            stage = 4;
        }
    });
    hands.start(20);
    // Queued, so the trigger runs from the event loop of the wait below, with the timer already
    // ticking to work the modal dialog.
    QMetaObject::invokeMethod(item, "trigger", Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(stage == 4 && !dialog, 30000);
    hands.stop();
    QVERIFY2(said.isEmpty(), qPrintable(said.join(QStringLiteral("; "))));
    // The window's save, its edit made; the pin's record as it goes.
    QAbstractButton *save = opened.saveButton(window);
    QVERIFY2(save, "the window's save not found");
    opened.edit(window);
    // Cleared after the edit and just before the click, so that the writes looked through below
    // come from the save.
    device->clear();
    save->click();
    QTRY_VERIFY_WITH_TIMEOUT(!alive || !window->isThreadRunning(), 30000);
    QVERIFY2(alive, "the window went during its save");
    const int length = row.reads.at(pin.read).length;
    QByteArray record;
    for (const HarnessDevice::Sent &sent : device->writes()) {
        // The record is the tail of the content, whatever precedes it: with 40 bytes sent, a
        // length of 32 and an offset of 4, bytes 12 and 13 are compared. Only the first two held
        // bytes identify it, so a changed level is found only if it lies after them.
        if (sent.content.size() >= length && sent.content.mid(sent.content.size() - length + pin.offset, 2) == pin.bytes.left(2))
            record = sent.content.right(length);
    }
    QVERIFY2(!record.isEmpty(), qPrintable(QStringLiteral("its save sent no record of the pin: [%1]")
                                               .arg(asText(device->writes()).join(QStringLiteral(", ")))));
    // The level's place counts from the record's start, while the held bytes start at the offset:
    // offset 4 and level 7 give held byte 3 and record byte 7. Unsigned, so a level of 200 does
    // not read as -56.
    const uchar read = uchar(pin.bytes.at(pin.level - pin.offset));
    const uchar sent = uchar(record.at(pin.level));
    // Gathered rather than checked one by one, so a failure tells what was shown and what was sent
    // together.
    QStringList faults;
    if (told != pin.shownRead)
        faults << QStringLiteral("pin %1 held at level %2 showed [%3] where [%4] is read").arg(pin.pin).arg(read).arg(told, pin.shownRead);
    if (!keyed && sent != read)
        faults << QStringLiteral("untouched, the save sent level %1 where %2 was read and shown").arg(sent).arg(read);
    if (keyed && toldAtEnd != pin.shownAtEnd)
        faults << QStringLiteral("End keyed on its slider, it showed [%1] where [%2] goes").arg(toldAtEnd, pin.shownAtEnd);
    if (keyed && sent != pin.endValue)
        faults << QStringLiteral("End keyed on its slider and applied, the save sent level %1 where %2 is shown")
                      .arg(sent).arg(pin.endValue);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // Reached only when every check above has passed, as a failed one returns from the test.
    steps[page][QStringLiteral("pin-past-reach")] += 1;
    pendingRecords = 1;
    delete window;
}

} // namespace Conformance
