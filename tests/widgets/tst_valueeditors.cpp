// The slider, colour-temperature and time editors that table cells and pages
// embed.
#include "scrollbar.h"
#include "testenv.h"
#include "timectrl.h"

#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

QLineEdit *fieldOf(QWidget *editor)
{
    return editor->findChild<QLineEdit *>();
}

QScrollBar *sliderOf(QWidget *editor)
{
    return editor->findChild<QScrollBar *>();
}

QList<int> spinValues(QWidget *editor)
{
    QList<int> values;
    for (QSpinBox *spin : editor->findChildren<QSpinBox *>())
        values << spin->value();
    return values;
}

// Saved beside the build for a person to look at; a blank picture fails.
void saveScreenshot(QWidget *widget, const QString &name)
{
    widget->resize(qMax(widget->sizeHint().width(), 320), qMax(widget->sizeHint().height(), 30));
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    const QImage image = widget->grab().toImage();
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; ++y) {
        for (int x = 0; x < image.width() && !varied; ++x)
            varied = image.pixel(x, y) != image.pixel(0, 0);
    }
    QVERIFY2(varied, "the picture is blank");
    QVERIFY(image.save(TestEnv::screenshotPath(name + QStringLiteral(".png"))));
}

} // namespace

class TestValueEditors : public QObject
{
    Q_OBJECT

private slots:
    void scrollBarBuild()
    {
        ScrollBar bar(24);
        QCOMPARE(fieldOf(&bar)->text(), QStringLiteral("0"));
        // Narrow and fixed: 30 pixels, or what "100" needs in a wider font.
        QVERIFY(fieldOf(&bar)->width() >= 30);
        QCOMPARE(fieldOf(&bar)->minimumWidth(), fieldOf(&bar)->maximumWidth());
        QFont narrow = fieldOf(&bar)->font();
        narrow.setPixelSize(6);
        fieldOf(&bar)->setFont(narrow);
        QCOMPARE(fieldOf(&bar)->width(), 30);
        QCOMPARE(fieldOf(&bar)->minimumHeight(), 24);
        QCOMPARE(sliderOf(&bar)->minimumHeight(), 24);
        QCOMPARE(bar.orientation(), Qt::Horizontal);
        QCOMPARE(bar.minimum(), 0);
        QCOMPARE(bar.maximum(), 100);
        QVERIFY(!fieldOf(&bar)->validator());
    }

    // Typing into the number field of a 1..30 slider, then leaving it.
    void scrollBarTyping_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fieldTyped");
        QTest::addColumn<int>("sliderTyped");
        QTest::addColumn<QString>("fieldFinished");
        QTest::addColumn<int>("sliderFinished");

        QTest::newRow("above max is capped") << 10 << "45" << "30" << 30 << "30" << 30;
        QTest::newRow("in range") << 10 << "12" << "12" << 12 << "12" << 12;
        QTest::newRow("empty gets min on leaving") << 10 << "" << "" << 10 << "1" << 1;
        // The slider stops at its minimum and the field follows it.
        QTest::newRow("below min") << 10 << "0" << "1" << 1 << "1" << 1;
        // The slider already stands at its minimum: the typed text stays.
        QTest::newRow("below min, slider unmoved") << 1 << "0" << "0" << 1 << "0" << 1;
    }

    void scrollBarTyping()
    {
        QFETCH(int, start);
        QFETCH(QString, typed);
        QFETCH(QString, fieldTyped);
        QFETCH(int, sliderTyped);
        QFETCH(QString, fieldFinished);
        QFETCH(int, sliderFinished);

        ScrollBar bar(20);
        bar.setRange(1, 30);
        bar.setValue(start);
        QLineEdit *field = fieldOf(&bar);
        field->clear();
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), fieldTyped);
        QCOMPARE(bar.value(), sliderTyped);

        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), fieldFinished);
        QCOMPARE(bar.value(), sliderFinished);
    }

    void scrollBarSlider()
    {
        ScrollBar bar(20);
        bar.setRange(1, 30);
        QSignalSpy changes(&bar, &ScrollBar::scrollBarValueChanged);
        sliderOf(&bar)->setValue(12);
        QCOMPARE(fieldOf(&bar)->text(), QStringLiteral("12"));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), 12);

        // setValue reports too.
        bar.setValue(20);
        QCOMPARE(fieldOf(&bar)->text(), QStringLiteral("20"));
        QCOMPARE(bar.value(), 20);
        QCOMPARE(changes.last().at(0).toInt(), 20);

        // Changing the range's ends leaves the field alone.
        bar.setMaximum(15);
        QCOMPARE(bar.value(), 15);
        QCOMPARE(fieldOf(&bar)->text(), QStringLiteral("15"));
        bar.setMinimum(5);
        QCOMPARE(bar.minimum(), 5);

        bar.setOrientation(Qt::Vertical);
        QCOMPARE(bar.orientation(), Qt::Vertical);
        bar.setSingleStep(3);
        bar.setPageStep(7);
        bar.setInvertedAppearance(true);
        QCOMPARE(bar.singleStep(), 3);
        QCOMPARE(bar.pageStep(), 7);
        QVERIFY(bar.invertedAppearance());
    }

    // A value shown as read, then one set by code (a page choosing anew):
    // the field shows the value set, and that is the value given, also
    // where the slider already stood there.
    void setOverShownAsRead_data()
    {
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("shown");
        QTest::newRow("150 shown, 100 set: the slider stays") << 150 << 100 << "100";
        QTest::newRow("150 shown, 40 set") << 150 << 40 << "40";
    }

    void setOverShownAsRead()
    {
        QFETCH(int, read);
        QFETCH(int, set);
        QFETCH(QString, shown);
        ScrollBar bar(20);
        bar.setRange(0, 100);
        bar.showValue(read);
        QCOMPARE(fieldOf(&bar)->text(), QString::number(read));
        QCOMPARE(bar.shownValue(), read);
        bar.setValue(set);
        QCOMPARE(fieldOf(&bar)->text(), shown);
        QCOMPARE(bar.shownValue(), set);
    }

    // A kelvin shown as read stands in the display and is given until the
    // slider moves, by the user or by code.
    void kelvinShownAsRead()
    {
        KelvinScrollBar bar(20, nullptr);
        bar.showKelvin(4000);
        QCOMPARE(fieldOf(&bar)->text(), QStringLiteral("4000"));
        QCOMPARE(bar.kelvin(), 4000);
        QCOMPARE(bar.value(), 34);
        // Set where the slider stands already.
        bar.setValue(34);
        QCOMPARE(fieldOf(&bar)->text(), QStringLiteral("3992"));
        QCOMPARE(bar.kelvin(), 3992);
        bar.showKelvin(4000);
        bar.setValue(50);
        QCOMPARE(fieldOf(&bar)->text(), QStringLiteral("4600"));
        QCOMPARE(bar.kelvin(), 4600);
    }

    void kelvinScrollBar_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");

        QTest::newRow("warmest") << 0 << "2700";
        QTest::newRow("middle") << 50 << "4600";
        QTest::newRow("coldest") << 100 << "6500";
    }

    void kelvinScrollBar()
    {
        QFETCH(int, position);
        QFETCH(QString, shown);
        KelvinScrollBar bar(20, nullptr);
        bar.setValue(position);
        QCOMPARE(fieldOf(&bar)->text(), shown);
        QCOMPARE(bar.value(), position);
    }

    void kelvinScrollBarMoved()
    {
        KelvinScrollBar bar(20, nullptr);
        QCOMPARE(fieldOf(&bar)->text(), QStringLiteral("2700"));
        QVERIFY(!fieldOf(&bar)->isEnabled());
        QCOMPARE(bar.maximum(), 100);

        QSignalSpy changes(&bar, &KelvinScrollBar::kelvinScrollBarValueChanged);
        sliderOf(&bar)->setValue(25);
        QCOMPARE(changes.size(), 1);
        // The temperature is reported, the position kept.
        QCOMPARE(changes.at(0).at(0).toInt(), 3650);
        QCOMPARE(bar.value(), 25);
        QCOMPARE(fieldOf(&bar)->text(), QStringLiteral("3650"));
    }

    void timeCtrlText_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("written");

        QTest::newRow("minutes and seconds") << ":" << "8:45" << 8 << 45 << "8:45";
        // A number beyond its field's range: the value held to the range, the
        // number shown and given as it came until the user touches the control.
        QTest::newRow("beyond the ranges, shown as given") << ":" << "99:99" << 59 << 59 << "99:99";
        QTest::newRow("no separator") << ":" << "7" << 7 << 0 << "7:0";
        QTest::newRow("wrong separator") << ":" << "7-30" << 7 << 0 << "7:0";
        QTest::newRow("no numbers") << ":" << "abc" << 0 << 0 << "0:0";
        QTest::newRow("empty") << ":" << "" << 0 << 0 << "0:0";
        QTest::newRow("blanks before numbers") << ":" << " 3: 4" << 3 << 4 << "3:4";
        QTest::newRow("negative, shown as given") << ":" << "-5:10" << 0 << 10 << "-5:10";
        QTest::newRow("no leading zeros") << ":" << "12:05" << 12 << 5 << "12:5";
        QTest::newRow("hours") << "h" << "2h30" << 2 << 30 << "2h30";
        // A separator is matched as it is, never read as a format.
        QTest::newRow("percent separator") << "%d" << "1%d2" << 1 << 2 << "1%d2";
        QTest::newRow("percent s separator") << "%s%n" << "3%s%n4" << 3 << 4 << "3%s%n4";
    }

    void timeCtrlText()
    {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, written);

        TimeCtrl time(20);
        time.setSeparator(separator);
        time.setTimeText(text);
        QCOMPARE(spinValues(&time), (QList<int>{first, second}));
        QCOMPARE(time.timeText(), written);
    }

    void timeCtrlRangesAndSignals()
    {
        TimeCtrl time(22);
        QCOMPARE(fieldOf(&time)->text(), QStringLiteral(":"));
        QVERIFY(fieldOf(&time)->isReadOnly());
        int min = -1, max = -1;
        time.fieldRange(1, min, max);
        QCOMPARE(min, 0);
        QCOMPARE(max, 59);

        time.setFieldRange(0, 0, 23);
        time.fieldRange(0, min, max);
        QCOMPARE(max, 23);
        // Another field number changes and reads nothing.
        time.setFieldRange(2, 5, 6);
        min = max = -7;
        time.fieldRange(2, min, max);
        QCOMPARE(min, -7);
        QCOMPARE(max, -7);

        QSignalSpy changes(&time, &TimeCtrl::timeCtrlValueChanged);
        time.setTimeText(QStringLiteral("30:15"));
        // Beyond the hours' range: shown and given as it came.
        QCOMPARE(time.timeText(), QStringLiteral("30:15"));
        // One report for each field that changed.
        QCOMPARE(changes.size(), 2);
        time.setTimeText(QStringLiteral("23:16"));
        QCOMPARE(changes.size(), 3);
    }

    void timeCtrlEx()
    {
        TimeCtrlEx time(20);
        int min = -1, max = -1;
        // A fresh editor holds its third field to 0..9.
        time.fieldRange(2, min, max);
        QCOMPARE(max, 9);
        time.setTimeText(QStringLiteral("1:2:3"));
        QCOMPARE(spinValues(&time), (QList<int>{1, 2, 3}));
        QCOMPARE(time.timeText(), QStringLiteral("1:2:3"));

        time.setSeparator(QStringLiteral("."));
        QSignalSpy changes(&time, &TimeCtrlEx::timeCtrlExValueChanged);
        time.setTimeText(QStringLiteral("4.5.6"));
        QCOMPARE(spinValues(&time), (QList<int>{4, 5, 6}));
        QCOMPARE(changes.size(), 3);
        QCOMPARE(time.timeText(), QStringLiteral("4.5.6"));

        time.setFieldRange(2, 0, 9);
        time.setTimeText(QStringLiteral("0.0.15"));
        QCOMPARE(spinValues(&time), (QList<int>{0, 0, 9}));
        time.setFieldRange(2, 0, 59);
        time.setTimeText(QStringLiteral("0.0.15"));
        QCOMPARE(spinValues(&time).last(), 15);
        // Reading stops at the first mismatch.
        time.setTimeText(QStringLiteral("7.8:9"));
        QCOMPARE(spinValues(&time), (QList<int>{7, 8, 0}));
        time.setFieldRange(3, 1, 2);
        min = max = -7;
        time.fieldRange(3, min, max);
        QCOMPARE(max, -7);
    }

    void screenshots()
    {
        ScrollBar bar(24);
        bar.setValue(64);
        saveScreenshot(&bar, QStringLiteral("scrollbar"));
        KelvinScrollBar kelvin(24, nullptr);
        kelvin.setValue(50);
        saveScreenshot(&kelvin, QStringLiteral("kelvinscrollbar"));
        TimeCtrl time(24);
        time.setTimeText(QStringLiteral("12:30"));
        saveScreenshot(&time, QStringLiteral("timectrl"));
        TimeCtrlEx timeEx(24);
        timeEx.setTimeText(QStringLiteral("1:2:3"));
        saveScreenshot(&timeEx, QStringLiteral("timectrlex"));
    }
};

QTEST_MAIN(TestValueEditors)
#include "tst_valueeditors.moc"
