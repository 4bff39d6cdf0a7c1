// The thread-safe widgets: at once on the GUI thread, handed over in call
// order from a job; spin boxes that are the parts of one time.
#include "pagefixture.h"
#include "spintime.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QWheelEvent>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

// Exercises the thread-handing widgets both by direct calls on the GUI thread and by calls made
// inside a background job, then checks how a slider and spin boxes react to simulated mouse, wheel
// and keyboard input. Qt Test runs the private slots one by one, and a slot with a `_data` partner
// once per row, fetching its columns by name. Calls from a job show only after the GUI thread has
// run its event queue, so those tests spin events before comparing. The spin box tests follow one
// path: set ranges, start the mark watching, set a value as a read would, apply the hand's input,
// then compare text, held value and mark.
class TestThreadWidgets : public QObject
{
    Q_OBJECT

private slots:
    // No event is processed between the setters and the comparisons, so a setter that queued its
    // work here would fail the test.
    void onTheGuiThreadAtOnce()
    {
        ThreadLabel label;
        ThreadLineEdit edit;
        ThreadComboBox combo;
        ThreadCheckBox check;
        QElapsedTimer clock;
        clock.start();
        label.setText(QStringLiteral("A"));
        edit.setText(QStringLiteral("B"));
        combo.addItems({QStringLiteral("x"), QStringLiteral("y")});
        combo.setCurrentIndex(1);
        check.setChecked(true);
        QCOMPARE(label.text(), QStringLiteral("A"));
        QCOMPARE(edit.text(), QStringLiteral("B"));
        QCOMPARE(combo.currentText(), QStringLiteral("y"));
        QVERIFY(check.isChecked());
        // Nothing in this test sets a width, so the 100 has to come from the combo box itself.
        QCOMPARE(combo.minimumWidth(), 100);
    }

    // Focus passing through a field says nothing; once the user typed,
    // leaving it reports the end of editing, until code sets it again.
    void leavingAnUntouchedFieldSaysNothing()
    {
        QWidget window;
        auto *edit = new ThreadLineEdit(QStringLiteral("0"), &window);
        // Gives the focus somewhere to go, since leaving a field is what can end its editing.
        auto *other = new ThreadLineEdit(&window);
        other->move(0, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A widget has the focus only while its window is the active one, and the `hasFocus` waits
        // below depend on that.
        QApplication::setActiveWindow(&window);
        QSignalSpy finished(edit, &QLineEdit::editingFinished);
        const auto passThrough = [&] {
            edit->setFocus();
            QTRY_VERIFY(edit->hasFocus());
            other->setFocus();
            QTRY_VERIFY(other->hasFocus());
        };
        // The first pass types nothing, so the spy has to stay empty although the field gained and
        // lost the focus.
        passThrough();
        QCOMPARE(finished.size(), 0);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, QStringLiteral("5"));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(finished.size(), 1);
        // Setting the text from code ends the state the typing began. The spy counts over the
        // whole test, so a size still at 1 after the next pass means that no second signal came.
        edit->setText(QStringLiteral("0"));
        passThrough();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(edit->text(), QStringLiteral("0"));
    }

    void fromAJobInCallOrder()
    {
        ThreadLabel label;
        ThreadComboBox combo;
        ThreadLineEdit edit;
        ThreadProgressBar progress;
        // The button sits in a shown parent because a child of a hidden window reports itself
        // invisible anyway, and the `isVisible` check below would then prove nothing.
        QWidget holder;
        ThreadPushButton button(&holder);
        holder.show();
        // The lambda captures the widgets by reference, so they have to outlive the job. Two texts
        // go to the same label and the same edit so that a swapped order would leave the earlier
        // one standing.
        QVERIFY(TestEnv::runJob([&] {
            label.setText(QStringLiteral("A"));
            label.setText(QStringLiteral("B"));
            for (const char *text : {"one", "two", "three"})
                combo.addItem(QString::fromLatin1(text));
            edit.setText(QStringLiteral("first"));
            edit.setText(QStringLiteral("second"));
            progress.setValue(42);
            button.setVisible(false);
            button.setEnabled(false);
            return true;
        }));
        // Waits with the event loop running, so that the calls the job handed over can reach their
        // widgets before the plain comparisons that follow.
        QTRY_COMPARE(label.text(), QStringLiteral("B"));
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(0), QStringLiteral("one"));
        QCOMPARE(combo.itemText(2), QStringLiteral("three"));
        QCOMPARE(edit.text(), QStringLiteral("second"));
        QCOMPARE(progress.value(), 42);
        QVERIFY(!button.isVisible());
        QVERIFY(!button.isEnabled());
    }

    void aCallForAGoneWidgetIsDropped()
    {
        // On the heap, so that it can be deleted while the job's call for it is still queued.
        auto *label = new ThreadLabel;
        ThreadLabel survivor;
        TestEnv::BackgroundJob job([label, &survivor] {
            label->setText(QStringLiteral("late"));
            survivor.setText(QStringLiteral("after"));
            return true;
        });
        // The job ends without this thread running its queue, so both calls are still pending.
        while (!job.isFinished())
            QThread::msleep(1);
        // Both texts are still empty although the job has finished, which shows that the calls
        // were queued and not carried out on the job's thread.
        QCOMPARE(label->text(), QString());
        QCOMPARE(survivor.text(), QString());
        // The deletion has to come before events are processed, or the late text would reach a
        // living label and the case would not be tested.
        delete label;
        QCoreApplication::processEvents();
        // The queue ran past the gone widget's call: the call behind it arrived.
        QCOMPARE(survivor.text(), QStringLiteral("after"));
    }

    void sliderJumpsToThePress_data()
    {
        // The slider below is 200 pixels wide for the range 0 to 100, so a value is half its x:
        // 100 gives 50, and 1 gives 0.5, which has to become 1 and not 0.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("value");
        QTest::newRow("middle") << 100 << 50;
        QTest::newRow("half rounds away from zero") << 1 << 1;
        QTest::newRow("start") << 0 << 0;
    }

    void sliderJumpsToThePress()
    {
        QFETCH(int, x);
        QFETCH(int, value);
        ThreadSlider slider(Qt::Horizontal);
        slider.setRange(0, 100);
        slider.setFixedWidth(200);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        // The height's middle keeps the press on the widget. The value is checked with the button
        // still down, so the press alone has to move the slider.
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, slider.height() / 2));
        QCOMPARE(slider.value(), value);
    }

    // A value read past a spin box's range is shown as it came until the
    // user's hand is on the box; a step there, at the end too, makes the
    // box's value the one shown (and marked, so it is the one sent).
    void spinBoxShowsAValuePastItsRangeUntilTouched_data()
    {
        // `lowest` is the box's minimum; the maximum is 180 in every row. `read` is the value set
        // from code, and `hand` names the input that the test function turns into a key, a wheel
        // turn or a second read.
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("marked");
        QTest::newRow("untouched above") << 0 << 255 << "" << "255" << false;
        QTest::newRow("untouched below") << 10 << 3 << "" << "3" << false;
        QTest::newRow("untouched, thousands unseparated") << 0 << 23167 << "" << "23167" << false;
        // Tab is a key press on the box too, but it only moves the focus, so it must neither
        // change the number shown nor set the mark.
        QTest::newRow("focus moved on by Tab") << 0 << 255 << "tab" << "255" << false;
        QTest::newRow("Return") << 0 << 255 << "return" << "180" << true;
        // The box already holds 180, its maximum, so this step cannot raise the held value. The
        // text still has to drop from 255 to 180 and the mark has to be set.
        QTest::newRow("Up at the top") << 0 << 255 << "up" << "180" << true;
        QTest::newRow("PageUp at the top") << 0 << 255 << "pageup" << "180" << true;
        // A step that brings the number back lands it on the nearest end.
        QTest::newRow("Down from above") << 0 << 255 << "down" << "180" << true;
        QTest::newRow("Down below the bottom") << 10 << 3 << "down" << "10" << true;
        QTest::newRow("Up from below") << 10 << 3 << "up" << "10" << true;
        QTest::newRow("wheel up at the top") << 0 << 255 << "wheelup" << "180" << true;
        QTest::newRow("wheel down below the bottom") << 10 << 3 << "wheeldown" << "10" << true;
        // A second read is no touch: it replaces the 255 shown and leaves the box unmarked.
        QTest::newRow("a read within the range") << 0 << 255 << "read 20" << "20" << false;
    }

    void spinBoxShowsAValuePastItsRangeUntilTouched()
    {
        QFETCH(int, lowest);
        QFETCH(int, read);
        QFETCH(QString, hand);
        QFETCH(QString, shown);
        QFETCH(bool, marked);
        QWidget window;
        auto *spin = new ThreadSpinBox(&window);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        spin->setRange(lowest, 180);
        // Watching starts before the read, so an unmarked result also shows that `setValue` from
        // code does not count as the user's doing.
        UserMark::watch(spin);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        spin->setValue(read);
        QCOMPARE(spin->text(), QString::number(read));
        // The focus is set whatever the row's hand is, so the untouched rows also show that
        // gaining the focus does not alter the number.
        spin->setFocus();
        // An angle delta of 120 is one notch of a common mouse wheel, positive for up. `sendEvent`
        // delivers it straight to the box before returning.
        const auto wheel = [spin](int delta) {
            QWheelEvent turn(QPointF(5, 5), QPointF(spin->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, delta),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(spin, &turn);
        };
        if (hand == QLatin1String("tab"))
            QTest::keyClick(spin, Qt::Key_Tab);
        else if (hand == QLatin1String("return"))
            QTest::keyClick(spin, Qt::Key_Return);
        else if (hand == QLatin1String("up"))
            QTest::keyClick(spin, Qt::Key_Up);
        else if (hand == QLatin1String("pageup"))
            QTest::keyClick(spin, Qt::Key_PageUp);
        else if (hand == QLatin1String("down"))
            QTest::keyClick(spin, Qt::Key_Down);
        else if (hand == QLatin1String("wheelup"))
            wheel(120);
        else if (hand == QLatin1String("wheeldown"))
            wheel(-120);
        else if (hand == QLatin1String("read 20"))
            spin->setValue(20);
        QCoreApplication::processEvents();
        QCOMPARE(spin->text(), shown);
        QCOMPARE(UserMark::isMarked(spin), marked);
        // Its range stays its own.
        QCOMPARE(spin->maximum(), 180);
        QCOMPARE(spin->minimum(), lowest);
        // The held value stays inside the range even while the text does not: 255 shown goes with
        // 180 held, and 3 shown with a minimum of 10 goes with 10 held.
        QCOMPARE(spin->value(), qBound(lowest, shown.toInt(), 180));
    }

    // Spin boxes that are one time: a delay of hours 0-17, minutes and
    // seconds (65535 s is 18:12:15, the largest in reach 17:59:59 = 64799 s),
    // or a clock of hours 0-23 and minutes (2160 min is 36:00, the largest
    // 23:59 = 1439). Read past the hours it is shown as read until a box is
    // touched; the touch puts the time at the nearest in reach, then acts.
    void timeOfSpinBoxesShowsAPartPastItsRangeUntilTouched_data()
    {
        QTest::addColumn<QList<int>>("highest");   // each box's maximum (every minimum 0)
        QTest::addColumn<QList<int>>("read");
        QTest::addColumn<int>("box");              // the box the hand is on
        QTest::addColumn<int>("key");              // -1 none, 0 a wheel turn up
        QTest::addColumn<QList<int>>("readAfter"); // a read landing then (none when empty)
        QTest::addColumn<QString>("shown");        // the boxes' texts
        QTest::addColumn<int>("total");            // in seconds or minutes
        QTest::addColumn<bool>("marked");
        const QList<int> delay{17, 59, 59};
        const QList<int> clock{23, 59};
        const QList<int> past{18, 12, 15};
        // Key codes are not negative, so -1 can stand for no input. The wheel's 0 passes the `key
        // >= 0` test and reaches `pressSpin` like a key.
        const int none = -1;
        const int wheel = 0;
        QTest::newRow("untouched past the hours") << delay << past << 0 << none << QList<int>() << "18:12:15"
                                                  << 65535 << false;
        QTest::newRow("focus moved on by Tab") << delay << past << 1 << int(Qt::Key_Tab) << QList<int>()
                                               << "18:12:15" << 65535 << false;
        QTest::newRow("Up on the hours at their end") << delay << past << 0 << int(Qt::Key_Up) << QList<int>()
                                                      << "17:59:59" << 64799 << true;
        QTest::newRow("PageUp on the minutes") << delay << past << 1 << int(Qt::Key_PageUp) << QList<int>()
                                               << "17:59:59" << 64799 << true;
        QTest::newRow("wheel up on the seconds") << delay << past << 2 << wheel << QList<int>() << "17:59:59"
                                                 << 64799 << true;
        QTest::newRow("Return on the seconds") << delay << past << 2 << int(Qt::Key_Return) << QList<int>()
                                               << "17:59:59" << 64799 << true;
        // One second less than 18:12:15 is 18:12:14, still past the reach, so the result is
        // 17:59:59 and not 17:59:58.
        QTest::newRow("Down on the seconds") << delay << past << 2 << int(Qt::Key_Down) << QList<int>()
                                             << "17:59:59" << 64799 << true;
        // A step that brings the time back lands it on the nearest held.
        QTest::newRow("Down on the hours from 18:00:00") << delay << QList<int>{18, 0, 0} << 0 << int(Qt::Key_Down)
                                                         << QList<int>() << "17:59:59" << 64799 << true;
        // Nothing is out of reach here, so the step is an ordinary one: 17 * 3600 + 13 * 60 + 15 =
        // 61995, and only the minutes change.
        QTest::newRow("Up on the minutes in reach") << delay << QList<int>{17, 12, 15} << 1 << int(Qt::Key_Up)
                                                    << QList<int>() << "17:13:15" << 61995 << true;
        // The second read is written box by box like the first and has to clear all that was shown
        // past the range: 1 * 3600 + 2 * 60 + 3 = 3723.
        QTest::newRow("a read in reach after one past") << delay << past << 0 << none << QList<int>{1, 2, 3}
                                                        << "1:2:3" << 3723 << false;
        QTest::newRow("clock untouched past 23:59") << clock << QList<int>{36, 0} << 0 << none << QList<int>()
                                                    << "36:0" << 2160 << false;
        QTest::newRow("clock, Up on the minutes") << clock << QList<int>{36, 0} << 1 << int(Qt::Key_Up)
                                                  << QList<int>() << "23:59" << 1439 << true;
        // An hour less than 36:00 is 35:00, which the clock cannot hold either, so it lands on 23
        // * 60 + 59 = 1439.
        QTest::newRow("clock, Down on the hours") << clock << QList<int>{36, 0} << 0 << int(Qt::Key_Down)
                                                  << QList<int>() << "23:59" << 1439 << true;
    }

    void timeOfSpinBoxesShowsAPartPastItsRangeUntilTouched()
    {
        QFETCH(QList<int>, highest);
        QFETCH(QList<int>, read);
        QFETCH(int, box);
        QFETCH(int, key);
        QFETCH(QList<int>, readAfter);
        QFETCH(QString, shown);
        QFETCH(int, total);
        QFETCH(bool, marked);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        QVector<ThreadSpinBox *> parts;
        // The boxes are built from the largest unit to the smallest, the order that `read`, `box`
        // and `readAfter` index.
        for (const int top : highest) {
            auto *part = new ThreadSpinBox(&window);
            part->setRange(0, top);
            layout->addWidget(part);
            UserMark::watch(part);
            parts << part;
        }
        layout->addWidget(new QLineEdit(&window));
        // The boxes are joined once their ranges are set and before any value arrives, so the
        // reads below go to boxes that already belong together.
        SpinTime::join(parts);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < parts.size(); ++i)
            parts.at(i)->setValue(read.at(i));
        if (key >= 0)
            PageFixture::pressSpin(parts.at(box), Qt::Key(key));
        for (int i = 0; i < readAfter.size(); ++i)
            parts.at(i)->setValue(readAfter.at(i));
        QCoreApplication::processEvents();
        QStringList texts;
        for (ThreadSpinBox *part : parts)
            texts << part->text();
        QCOMPARE(texts.join(QLatin1Char(':')), shown);
        // The total follows the texts, not the held values: untouched, the hours box shows 18 with
        // a maximum of 17, and the total is still 65535.
        QCOMPARE(SpinTime::shown(parts), total);
        QCOMPARE(UserMark::isMarked(parts.at(box)), marked);
        // Touched, what the boxes show is what they hold.
        if (marked) {
            // Checked for touched rows only, because an untouched box past its range shows a
            // number it cannot hold.
            for (ThreadSpinBox *part : parts)
                QCOMPARE(part->value(), part->text().toInt());
        }
    }
};

// Supplies a `main` that creates the QApplication the widgets need. The moc include after it is
// required because the `Q_OBJECT` class is defined in a source file and not in a header.
QTEST_MAIN(TestThreadWidgets)
#include "tst_threadwidgets.moc"
