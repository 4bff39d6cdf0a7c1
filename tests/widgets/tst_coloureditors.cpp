// The colour button and the two scene colour editors: style sheets from any
// thread, text correction and reports, the colour chooser, the kelvin scale.
#include "colorbutton.h"
#include "pagefixture.h"
#include "scenehslctrl.h"
#include "scenetemperaturectrl.h"
#include "testenv.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Fetches a child widget by its place in the control's layout, so the tests depend on the order in
// which the controls add their widgets: inserting one shifts the indexes used below. The index
// must exist, since itemAt gives null past the end and the result is used unchecked; a widget of
// another type comes back as null from qobject_cast.
template<typename T>
T *item(QWidget *control, int index)
{
    return qobject_cast<T *>(control->layout()->itemAt(index)->widget());
}

// The three text fields sit at the odd places 1, 3 and 5, which is why the data-driven tests can
// reach field n as 1 + 2 * n. The swatch follows directly at 6.
QLineEdit *levelField(SceneHSLCtrl &c) { return item<QLineEdit>(&c, 1); }
QLineEdit *hueField(SceneHSLCtrl &c) { return item<QLineEdit>(&c, 3); }
QLineEdit *saturationField(SceneHSLCtrl &c) { return item<QLineEdit>(&c, 5); }
QLabel *swatch(SceneHSLCtrl &c) { return item<QLabel>(&c, 6); }

// Style sheets are compared as plain text, so spacing and the trailing semicolon must match what
// the control writes, not just the colour.
QString swatchSheet(int r, int g, int b)
{
    return QStringLiteral("QLabel{background-color: rgb(%1,%2,%3);}").arg(r).arg(g).arg(b);
}

using Report = QVector<int>;

// A spy holds one argument list per emission. Turning each into a list of ints lets a test compare
// the values, the number of reports and their order in one step.
QList<Report> reports(const QSignalSpy &spy)
{
    QList<Report> found;
    for (const QList<QVariant> &call : spy) {
        Report report;
        for (const QVariant &value : call)
            report << value.toInt();
        found << report;
    }
    return found;
}

QString screenshotPath(const QString &name)
{
    return TestEnv::screenshotPath(name + QStringLiteral(".png"));
}

} // namespace

class TestColourEditors : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so the isolation is in place before any widget
    // is built.
    void initTestCase()
    {
        TestEnv::isolate();
    }

    // Runs after each test and each data row, even a failed one. The chooser is static and the one
    // set in chooser() refers to a local variable, so it must not outlive that test.
    void cleanup()
    {
        SceneHSLCtrl::setColorChooser(nullptr);
    }

    void colorButton()
    {
        ColorButton button;
        QSignalSpy spy(&button, &ColorButton::signalStyleSheet);
        // On the GUI thread both the signal and the new sheet are there as soon as setColor
        // returns, hence the plain comparisons below.
        button.setColor(QColor(255, 128, 0));
        const QString sheet = QStringLiteral("QPushButton{background-color: rgb(255,128,0);}");
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toString(), sheet);
        QCOMPARE(button.styleSheet(), sheet);

        // From a job the sheet arrives once the GUI thread runs its loop.
        QVERIFY(TestEnv::runJob([&button] {
            button.setColor(QColor(1, 2, 3));
            return true;
        }));
        // The retrying comparison runs the event loop while it waits; a plain QCOMPARE would read
        // the sheet before it had been delivered.
        QTRY_COMPARE(button.styleSheet(), QStringLiteral("QPushButton{background-color: rgb(1,2,3);}"));
        button.slotStyleSheet(sheet);
        QCOMPARE(button.styleSheet(), sheet);
    }

    void typing_data()
    {
        QTest::addColumn<int>("field");   // 0 level, 1 hue, 2 saturation
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QList<Report>>("reported");
        // 250 is pulled back to 240 and gives two reports, both already holding the corrected
        // value; 250 itself is not reported.
        QTest::newRow("hue above 240") << 1 << "250" << "240" << QList<Report>{{10, 240, 20}, {10, 240, 20}};
        // Only the upper end is corrected while typing: a negative hue stays in the field and is
        // reported as it is, once.
        QTest::newRow("hue negative stays") << 1 << "-5" << "-5" << QList<Report>{{10, -5, 20}};
        // Text that is no number is left in the field but counts as 0 in the report.
        QTest::newRow("hue not a number") << 1 << "abc" << "abc" << QList<Report>{{10, 0, 20}};
        QTest::newRow("level above 100") << 0 << "150" << "100" << QList<Report>{{100, 0, 20}, {100, 0, 20}};
        // The limit itself needs no correction, so there is one report where 150 gives two.
        QTest::newRow("level at 100") << 0 << "100" << "100" << QList<Report>{{100, 0, 20}};
        QTest::newRow("saturation above 240") << 2 << "241" << "240" << QList<Report>{{10, 0, 240}, {10, 0, 240}};
        QTest::newRow("huge number") << 2 << "99999999999" << "240" << QList<Report>{{10, 0, 240}, {10, 0, 240}};
    }

    void typing()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QList<Report>, reported);
        SceneHSLCtrl control(24);
        control.setValue(10, 0, 20);
        QSignalSpy spy(&control, &SceneHSLCtrl::hslValueChanged);
        QLineEdit *edit = item<QLineEdit>(&control, 1 + 2 * field);
        // With everything selected, the first key replaces the old value instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, typed.left(typed.size() - 1));
        // The keys before the last one report too. Clearing here leaves only what the last key
        // caused, for example the step from 25 to 250.
        spy.clear();
        QTest::keyClicks(edit, typed.right(1));   // the last key stroke
        QCOMPARE(edit->text(), kept);
        QCOMPARE(reports(spy), reported);
    }

    void clearingTheLevel()
    {
        SceneHSLCtrl control(24);
        control.setValue(50, 80, 240);
        QSignalSpy spy(&control, &SceneHSLCtrl::hslValueChanged);
        levelField(control)->clear();
        QTest::keyClick(levelField(control), Qt::Key_Return);
        QCOMPARE(levelField(control)->text(), QStringLiteral("0"));
        // Only the last report is checked, as clearing and Return may each cause one. The
        // parentheses around the braces are needed: the preprocessor would split the macro's
        // arguments at commas inside bare braces.
        QCOMPARE(reports(spy).last(), Report({0, 80, 240}));
        QCOMPARE(control.level(), 0);
        // Level 0 is black whatever the hue and saturation, here 80 and 240.
        QCOMPARE(swatch(control)->styleSheet(), swatchSheet(0, 0, 0));
    }

    void settingValues()
    {
        SceneHSLCtrl control(24);
        // A fresh control names the colour black, unlike the rgb(0,0,0) it writes once a value has
        // been set.
        QCOMPARE(swatch(control)->styleSheet(), QStringLiteral("QLabel{background-color: black;}"));
        QSignalSpy spy(&control, &SceneHSLCtrl::hslValueChanged);
        control.setValue(100, 0, 240);
        // One report per field that changed, with the values as they stood.
        QCOMPARE(reports(spy), QList<Report>({{100, 0, 0}, {100, 0, 240}}));
        // Level 100 is the full colour and not white: with hue 0 and saturation 240 it gives pure
        // red.
        QCOMPARE(swatch(control)->styleSheet(), swatchSheet(255, 0, 0));
        QCOMPARE(QVector<int>({control.level(), control.hue(), control.saturation()}), QVector<int>({100, 0, 240}));
        control.setValue(0, 100, 200);
        QCOMPARE(swatch(control)->styleSheet(), swatchSheet(0, 0, 0));
    }

    // Values set beyond their ranges stand as set; a key at the end of one
    // field holds that field within its range and leaves the others as set.
    void hslBeyondRange_data()
    {
        QTest::addColumn<int>("field"); // 0 level, 1 hue, 2 saturation
        QTest::addColumn<QString>("keys"); // typed at the field's end; "\b" a Backspace
        QTest::addColumn<Report>("given");
        // The 5 turns 150 into 1505, which is held at 100, while hue 250 and saturation 255 stay
        // beyond their ranges.
        QTest::newRow("level, a digit") << 0 << "5" << Report{100, 250, 255};
        QTest::newRow("hue, a digit") << 1 << "0" << Report{150, 240, 255};
        // Backspace turns 255 into 25, which is within range and is kept. The level stays at 150,
        // so an edit in one field must not correct the others.
        QTest::newRow("saturation, Backspace") << 2 << "\b" << Report{150, 250, 25};
    }

    void hslBeyondRange()
    {
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(Report, given);
        SceneHSLCtrl control(24);
        QSignalSpy spy(&control, &SceneHSLCtrl::hslValueChanged);
        control.setValue(150, 250, 255);
        QCOMPARE(QStringList({levelField(control)->text(), hueField(control)->text(), saturationField(control)->text()}),
                 QStringList({QStringLiteral("150"), QStringLiteral("250"), QStringLiteral("255")}));
        QCOMPARE(QVector<int>({control.level(), control.hue(), control.saturation()}), Report({150, 250, 255}));
        QCOMPARE(reports(spy).last(), Report({150, 250, 255}));

        QLineEdit *edit = item<QLineEdit>(&control, 1 + 2 * field);
        PageFixture::typeAtEnd(edit, keys);
        // A Report lists level, hue and saturation in the order of the field numbers, so the field
        // number also picks the expected value.
        QCOMPARE(edit->text(), QString::number(given.at(field)));
        QCOMPARE(QVector<int>({control.level(), control.hue(), control.saturation()}), given);
        QCOMPARE(reports(spy).last(), given);
    }

    void chooser_data()
    {
        QTest::addColumn<QColor>("chosen");
        QTest::addColumn<Report>("values");   // level, hue, saturation
        QTest::newRow("pure red") << QColor(255, 0, 0) << Report{100, 0, 240};
        // The level reaches 100 at half lightness. This colour has a lightness of about 89%, which
        // would be 178, so it is capped at 100. Its hue of about 207 degrees becomes 138 on the
        // scale of 240.
        QTest::newRow("light colour caps the level") << QColor(200, 230, 255) << Report{100, 138, 240};
        // Lightness is about 25%, and twice that gives level 50.
        QTest::newRow("dark red") << QColor(128, 0, 0) << Report{50, 0, 240};
        // A default QColor is invalid, which is how the chooser says that nothing was picked.
        QTest::newRow("cancelled") << QColor() << Report{40, 80, 120};
    }

    void chooser()
    {
        QFETCH(QColor, chosen);
        QFETCH(Report, values);
        SceneHSLCtrl control(24);
        control.setValue(40, 80, 120);
        const QString before = swatch(control)->styleSheet();
        QColor offered;
        // Takes the place of a dialog, noting the colour it is offered and answering at once, so
        // the press below returns with the choice already applied.
        SceneHSLCtrl::setColorChooser([&offered, chosen](const QColor &initial, QWidget *) {
            offered = initial;
            return chosen;
        });
        QSignalSpy spy(&control, &SceneHSLCtrl::hslValueChanged);
        QTest::mousePress(swatch(control), Qt::LeftButton);
        QCOMPARE(offered, sceneHslColor(40, 80, 120));
        QCOMPARE(QVector<int>({control.level(), control.hue(), control.saturation()}), values);
        if (chosen.isValid()) {
            // The swatch shows the chosen colour itself, not one worked out again from the three
            // values: for 200,230,255 the capped level could not give that colour back.
            QCOMPARE(swatch(control)->styleSheet(), swatchSheet(chosen.red(), chosen.green(), chosen.blue()));
            QVERIFY(!spy.isEmpty());
            QCOMPARE(reports(spy).last(), Report({values[0], values[1], values[2]}));
        } else {
            QCOMPARE(swatch(control)->styleSheet(), before);
            QVERIFY(spy.isEmpty());
        }
    }

    void temperature_data()
    {
        QTest::addColumn<int>("barBefore");   // temperature bar position first, -1 fresh
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("kelvin");
        QTest::addColumn<QString>("levelText");
        QTest::addColumn<QString>("kelvinText");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("temperature");
        // A value the bars cannot stand at is shown and given as set.
        QTest::newRow("below the scale") << -1 << 30 << 2000 << "30%" << "2000(Kelvin)" << 0 << 2000;
        QTest::newRow("above the scale") << -1 << 30 << 7000 << "30%" << "7000(Kelvin)" << 100 << 7000;
        // The bar has 100 steps of 38 K from 2700 to 6500. 4000 is 1300 above the start, or 34.2
        // steps, so the bar stands at 34, which by itself means 3992; text and value must still
        // say 4000.
        QTest::newRow("between steps, bar moves") << -1 << 30 << 4000 << "30%" << "4000(Kelvin)" << 34 << 4000;
        // A scroll bar sends no valueChanged when set to the position it already has. Starting at
        // 34 checks that the text and the report do not depend on the bar moving.
        QTest::newRow("between steps, bar stays") << 34 << 30 << 4000 << "30%" << "4000(Kelvin)" << 34 << 4000;
        // Positions are rounded down: 4598 is 1898 above 2700, or 49.9 steps, and the bar stands
        // at 49.
        QTest::newRow("on a step") << -1 << 30 << 4598 << "30%" << "4598(Kelvin)" << 49 << 4598;
        QTest::newRow("level above 100") << -1 << 150 << 2700 << "150%" << "2700(Kelvin)" << 0 << 2700;
    }

    void temperature()
    {
        QFETCH(int, barBefore);
        QFETCH(int, level);
        QFETCH(int, kelvin);
        QFETCH(QString, levelText);
        QFETCH(QString, kelvinText);
        QFETCH(int, position);
        QFETCH(int, temperature);
        SceneTemperatureCtrl control(24);
        // The texts of a fresh control carry no unit; "%" and "(Kelvin)" appear once a value is
        // set.
        QCOMPARE(item<QLineEdit>(&control, 2)->text(), QStringLiteral("0"));
        QCOMPARE(item<QLineEdit>(&control, 5)->text(), QStringLiteral("2700"));
        if (barBefore >= 0)
            item<QScrollBar>(&control, 4)->setValue(barBefore);
        // The spy starts after the bar has been placed, so a report caused by that move is not
        // counted.
        QSignalSpy spy(&control, &SceneTemperatureCtrl::temperatureValueChanged);
        control.setValue(level, kelvin);
        QCOMPARE(item<QLineEdit>(&control, 2)->text(), levelText);
        QCOMPARE(item<QLineEdit>(&control, 5)->text(), kelvinText);
        QCOMPARE(item<QScrollBar>(&control, 4)->value(), position);
        QCOMPARE(control.temperature(), temperature);
        QCOMPARE(control.level(), level);
        QVERIFY(!spy.isEmpty());
        QCOMPARE(reports(spy).last(), Report({level, temperature}));
    }

    // A bar touched by the user, a key or wheel turn at its end included,
    // gives its own value, which its label shows; the other part stays as
    // set. A scroll bar steps up with Left and Down, down with Right and Up;
    // the wheel is turned toward the end the bar stands at. bar: 0 the
    // level's, 1 the temperature's.
    void temperatureTouched_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("kelvin");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("key"); // 0: a wheel turn towards the user
        QTest::addColumn<QString>("levelText");
        QTest::addColumn<QString>("kelvinText");
        QTest::addColumn<Report>("given");
        // The bar already stands at its end, 100, for a level of 150, so End does not move it. The
        // touch must still replace 150 with 100.
        QTest::newRow("level 150, End") << 150 << 4000 << 0 << int(Qt::Key_End) << "100%" << "4000(Kelvin)"
                                        << Report{100, 4000};
        QTest::newRow("level 150, Left") << 150 << 4000 << 0 << int(Qt::Key_Left) << "100%" << "4000(Kelvin)"
                                         << Report{100, 4000};
        QTest::newRow("level 150, the wheel") << 150 << 4000 << 0 << 0 << "100%" << "4000(Kelvin)"
                                              << Report{100, 4000};
        // Counting starts from the bar's place and not from the set value: one step down from 100
        // gives 99, not 149.
        QTest::newRow("level 150, Right") << 150 << 4000 << 0 << int(Qt::Key_Right) << "99%" << "4000(Kelvin)"
                                          << Report{99, 4000};
        // From position 34 one step up is 35, and 2700 + 35 * 38 = 4030. Right goes to 33 and
        // gives 3954.
        QTest::newRow("4000 K, Left") << 30 << 4000 << 1 << int(Qt::Key_Left) << "30%" << "4030(Kelvin)"
                                      << Report{30, 4030};
        QTest::newRow("4000 K, Right") << 30 << 4000 << 1 << int(Qt::Key_Right) << "30%" << "3954(Kelvin)"
                                       << Report{30, 3954};
        QTest::newRow("7000 K, End") << 30 << 7000 << 1 << int(Qt::Key_End) << "30%" << "6500(Kelvin)"
                                     << Report{30, 6500};
        // The level of 150 is out of range as well and must survive a touch of the temperature
        // bar.
        QTest::newRow("7000 K, the wheel") << 150 << 7000 << 1 << 0 << "150%" << "6500(Kelvin)" << Report{150, 6500};
        QTest::newRow("2000 K, Home") << 30 << 2000 << 1 << int(Qt::Key_Home) << "30%" << "2700(Kelvin)"
                                      << Report{30, 2700};
        QTest::newRow("2000 K, Up") << 30 << 2000 << 1 << int(Qt::Key_Up) << "30%" << "2700(Kelvin)"
                                    << Report{30, 2700};
    }

    void temperatureTouched()
    {
        QFETCH(int, level);
        QFETCH(int, kelvin);
        QFETCH(int, bar);
        QFETCH(int, key);
        QFETCH(QString, levelText);
        QFETCH(QString, kelvinText);
        QFETCH(Report, given);
        SceneTemperatureCtrl control(24);
        control.setValue(level, kelvin);
        QSignalSpy spy(&control, &SceneTemperatureCtrl::temperatureValueChanged);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        // The level's bar is at place 1 with its text at 2, the temperature's bar at 4 with its
        // text at 5. A key of 0 is passed on to ask for the wheel turn.
        PageFixture::pressSlider(item<QScrollBar>(&control, bar == 0 ? 1 : 4), Qt::Key(key));
        QCOMPARE(item<QLineEdit>(&control, 2)->text(), levelText);
        QCOMPARE(item<QLineEdit>(&control, 5)->text(), kelvinText);
        QCOMPARE(QVector<int>({control.level(), control.temperature()}), QVector<int>(given));
        QVERIFY(!spy.isEmpty());
        QCOMPARE(reports(spy).last(), given);
    }

    void screenshots()
    {
        ColorButton button;
        button.setText(QStringLiteral("LED"));
        button.setColor(QColor(255, 128, 0));
        button.resize(120, 40);
        button.show();
        // Checks only that the picture could be written; nothing is compared with a stored image.
        // grab() renders the widget itself, so there is no need to wait for the window to be
        // exposed.
        QVERIFY(button.grab().save(screenshotPath(QStringLiteral("colorbutton"))));

        SceneHSLCtrl hsl(30);
        hsl.setValue(80, 40, 200);
        hsl.resize(520, 30);
        hsl.show();
        QVERIFY(hsl.grab().save(screenshotPath(QStringLiteral("scenehslctrl"))));

        SceneTemperatureCtrl temperature(30);
        temperature.setValue(60, 4500);
        temperature.resize(620, 30);
        temperature.show();
        QVERIFY(temperature.grab().save(screenshotPath(QStringLiteral("scenetemperaturectrl"))));
    }
};

// Supplies main() with the application object that widgets need. The moc file has to be included
// after the class, because a Q_OBJECT class declared in a .cpp file has no header through which
// its generated code could be built.
QTEST_MAIN(TestColourEditors)
#include "tst_coloureditors.moc"
