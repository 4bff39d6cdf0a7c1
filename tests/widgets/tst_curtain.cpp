// The curtain buttons: which press emits what, and the lift percentage steps.
#include "curtainctrl.h"
#include "globals.h"
#include "testenv.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Finds a child by its place in the grid, so the tests depend on the layout's row and column
// numbers. The result is null when there is no grid layout, the cell is empty or its item is not a
// widget.
QWidget *part(QWidget *widget, int row, int column)
{
    auto *grid = qobject_cast<QGridLayout *>(widget->layout());
    QLayoutItem *item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? item->widget() : nullptr;
}

// The label sits between the up button in row 2 and the down button in row 4 of the same column.
// It must be a QLabel, as the cast result is used directly.
QString percentText(QWidget *curtain)
{
    return qobject_cast<QLabel *>(part(curtain, 3, 3))->text();
}

// Records the three signals of one curtain from construction on, so it has to be created before
// the first press.
struct Spies
{
    explicit Spies(CurtainCtrl *curtain)
        : tilt(curtain, &CurtainCtrl::setTiltStatus)
        , percent(curtain, &CurtainCtrl::setLiftPercent)
        , lift(curtain, &CurtainCtrl::setLiftStatus)
    {
    }
    // Returns the first argument of every recorded emission as an int, oldest first.
    QList<int> values(QSignalSpy &spy) const
    {
        QList<int> found;
        for (const QList<QVariant> &call : spy)
            found << call.first().toInt();
        return found;
    }
    QSignalSpy tilt;
    QSignalSpy percent;
    QSignalSpy lift;
};

} // namespace

class TestCurtain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
        // Runs once, before any test constructs a CurtainCtrl.
        buildGlobalPalettes();
    }

    void pictures()
    {
        for (const char *name : {"tilt", "tilt_open", "tilt_stop", "tilt_close", "lift", "lift_open", "lift_close",
                                 "lift_up", "lift_down"}) {
            const QString path = QStringLiteral(":/myImages/gif/curtain/curtain_%1.gif").arg(QLatin1String(name));
            const QImage image(path);
            // A QImage is null when its path cannot be loaded, so a picture absent from the
            // resources fails here with its path.
            QVERIFY2(!image.isNull(), qPrintable(path));
            QCOMPARE(image.size(), QSize(36, 36));
        }
        CurtainCtrl curtain;
        for (int column = 0; column < 4; ++column) {
            auto *picture = qobject_cast<QLabel *>(part(&curtain, 0, column));
            QVERIFY(picture && !picture->pixmap(Qt::ReturnByValue).isNull());
            // The curtain is never shown here, so the labels must already have the picture's size
            // without a layout pass.
            QCOMPARE(picture->size(), QSize(36, 36));
        }
    }

    void presses_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<int>>("tilt");
        QTest::addColumn<QList<int>>("lift");
        // The lists hold two entries because the test presses twice, once with each mouse button.
        // Tilt sends 1 for open, 0 for stop and 2 for close; lift sends 255 for open and 0 for
        // close.
        QTest::newRow("tilt open") << 0 << 1 << QList<int>{1, 1} << QList<int>{};
        QTest::newRow("tilt stop twice") << 0 << 2 << QList<int>{0, 0} << QList<int>{};
        QTest::newRow("tilt close") << 0 << 3 << QList<int>{2, 2} << QList<int>{};
        QTest::newRow("lift open") << 2 << 1 << QList<int>{} << QList<int>{255, 255};
        QTest::newRow("lift close") << 4 << 1 << QList<int>{} << QList<int>{0, 0};
        QTest::newRow("tilt picture") << 0 << 0 << QList<int>{} << QList<int>{};
        QTest::newRow("lift picture") << 2 << 0 << QList<int>{} << QList<int>{};
    }

    // Each press emits, every time; the pictures of the first column do nothing.
    void presses()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QList<int>, tilt);
        QFETCH(QList<int>, lift);
        CurtainCtrl curtain;
        Spies spies(&curtain);
        QTest::mousePress(part(&curtain, row, column), Qt::LeftButton);
        // The release must add nothing: a button that also emitted here would leave three entries
        // instead of two.
        QTest::mouseRelease(part(&curtain, row, column), Qt::LeftButton);
        QTest::mousePress(part(&curtain, row, column), Qt::RightButton);
        QCOMPARE(spies.values(spies.tilt), tilt);
        QCOMPARE(spies.values(spies.lift), lift);
        // Opening or closing the lift completely reports through setLiftStatus alone, never as a
        // percentage.
        QVERIFY(spies.percent.isEmpty());
    }

    void liftPercent()
    {
        CurtainCtrl curtain;
        Spies spies(&curtain);
        QWidget *up = part(&curtain, 2, 3);
        QWidget *down = part(&curtain, 4, 3);
        QCOMPARE(percentText(&curtain), QStringLiteral("0%"));
        // At 0 % a step down is ignored: the text stays and no signal goes out.
        QTest::mousePress(down, Qt::LeftButton);
        QVERIFY(spies.percent.isEmpty());
        QCOMPARE(percentText(&curtain), QStringLiteral("0%"));
        QTest::mousePress(up, Qt::LeftButton);
        QCOMPARE(percentText(&curtain), QStringLiteral("10%"));
        QCOMPARE(spies.values(spies.percent), QList<int>{10});
        // Starting from 10 %, nine of these presses reach 100 % and the last three do nothing.
        // With the first press that makes 10 emissions, not 13.
        for (int i = 0; i < 12; ++i)
            QTest::mousePress(up, Qt::LeftButton);
        QCOMPARE(percentText(&curtain), QStringLiteral("100%"));
        QCOMPARE(spies.values(spies.percent).size(), 10);
        QCOMPARE(spies.values(spies.percent).last(), 100);
        // The ignored presses must not be counted up behind the limit: one step down from 100 has
        // to give 90 at once.
        QTest::mousePress(down, Qt::LeftButton);
        QCOMPARE(percentText(&curtain), QStringLiteral("90%"));
        QCOMPARE(spies.values(spies.percent).last(), 90);
        QVERIFY(spies.tilt.isEmpty() && spies.lift.isEmpty());
    }

    void screenshot()
    {
        CurtainCtrl curtain;
        curtain.resize(260, 220);
        curtain.show();
        // Waits until the window is really on screen before it is grabbed. A failed save also
        // fails the test, since save() returns false.
        QVERIFY(QTest::qWaitForWindowExposed(&curtain));
        QVERIFY(curtain.grab().save(TestEnv::screenshotPath(QStringLiteral("curtain.png"))));
    }
};

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TestCurtain)
#include "tst_curtain.moc"
