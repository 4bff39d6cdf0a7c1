// Colour and dimmer-level conversions and the colour-temperature scale.
#include "colourconversions.h"

#include <QtTest>

namespace {

// The tolerance is absolute and covers the expected values being rounded to two or three decimals:
// 128 / 255 * 100 is 50.19608, and the table says 50.196. A NaN fails too, because every
// comparison with NaN is false.
bool near(double actual, double expected)
{
    return qAbs(actual - expected) < 0.01;
}

} // namespace

// Qt Test pairs each x_data() with x() by name and runs x() once for each row. QFETCH looks a
// column up by name and type, so a change to an addColumn call must be repeated in the matching
// test.
class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void rgbToHsl_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("l");

        // Greys sit at hue 240, not 0.
        QTest::newRow("grey") << 128 << 128 << 128 << 240.0 << 0.0 << 50.196;
        // With maximum and minimum both 0, a saturation quotient would be 0 / 0. The row requires
        // a plain 0 there.
        QTest::newRow("black") << 0 << 0 << 0 << 240.0 << 0.0 << 0.0;
        QTest::newRow("white") << 255 << 255 << 255 << 240.0 << 0.0 << 100.0;
        QTest::newRow("red") << 255 << 0 << 0 << 0.0 << 100.0 << 50.0;
        QTest::newRow("green") << 0 << 255 << 0 << 120.0 << 100.0 << 50.0;
        QTest::newRow("blue") << 0 << 0 << 255 << 240.0 << 100.0 << 50.0;
        // Red is the maximum and green below blue: the hue wraps past 360.
        QTest::newRow("magenta") << 255 << 0 << 255 << 300.0 << 100.0 << 50.0;
        // Worked through: 60 * (0 - 128) / 255 is -30.12, and adding 360 gives 329.88.
        QTest::newRow("rose") << 255 << 0 << 128 << 329.88 << 100.0 << 50.0;
        // Lightness above one half takes the other saturation formula.
        QTest::newRow("light red") << 255 << 128 << 128 << 0.0 << 100.0 << 75.098;
        QTest::newRow("dark red") << 128 << 0 << 0 << 0.0 << 100.0 << 25.098;
        // The only row with three different channels, none at 0 or 255. Lightness is (200 + 100) /
        // 510 = 58.82 %, saturation 100 / (510 - 300) = 47.62 %, and hue 240 + 60 * (100 - 150) /
        // 100 = 210.
        QTest::newRow("greyish") << 100 << 150 << 200 << 210.0 << 47.62 << 58.82;
    }

    // The slot has the same name as the function it tests and hides it inside the class, hence the
    // :: on the call below.
    void rgbToHsl()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(double, h);
        QFETCH(double, s);
        QFETCH(double, l);
        // The table holds ints, and the cast keeps only the low eight bits, so rows must stay
        // within 0 to 255.
        const uchar rgb[3] = {uchar(r), uchar(g), uchar(b)};
        // No row expects -1, so an output the function leaves unwritten fails the checks below.
        float hue = -1, saturation = -1, lightness = -1;
        ::rgbToHsl(rgb, hue, saturation, lightness);
        QVERIFY2(near(hue, h), qPrintable(QString::number(hue)));
        QVERIFY2(near(saturation, s), qPrintable(QString::number(saturation)));
        QVERIFY2(near(lightness, l), qPrintable(QString::number(lightness)));
    }

    void hslToRgb_data()
    {
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("l");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");

        QTest::newRow("red") << 0.0 << 100.0 << 50.0 << 255 << 0 << 0;
        QTest::newRow("green") << 120.0 << 100.0 << 50.0 << 0 << 255 << 0;
        QTest::newRow("blue") << 240.0 << 100.0 << 50.0 << 0 << 0 << 255;
        QTest::newRow("yellow") << 60.0 << 100.0 << 50.0 << 255 << 255 << 0;
        // Hue 360 is red again.
        QTest::newRow("hue 360") << 360.0 << 100.0 << 50.0 << 255 << 0 << 0;
        // Without saturation every channel is the lightness, truncated.
        QTest::newRow("grey") << 77.0 << 0.0 << 50.0 << 127 << 127 << 127;
        QTest::newRow("white") << 0.0 << 0.0 << 100.0 << 255 << 255 << 255;
        QTest::newRow("black") << 200.0 << 100.0 << 0.0 << 0 << 0 << 0;
        // The weaker channels come to 0.5 * 255 = 127.5, which is cut to 127 and not rounded to
        // 128.
        QTest::newRow("light") << 0.0 << 100.0 << 75.0 << 255 << 127 << 127;
        // Out-of-range inputs are held to a byte.
        QTest::newRow("over white") << 0.0 << 0.0 << 150.0 << 255 << 255 << 255;
        // Lightness -10 would make a channel -25.5, and converting that to uchar is undefined in
        // C++, so it has to be clamped while still a float.
        QTest::newRow("below black") << 0.0 << 0.0 << -10.0 << 0 << 0 << 0;
    }

    void hslToRgb()
    {
        QFETCH(double, h);
        QFETCH(double, s);
        QFETCH(double, l);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        // No row expects 1, 2 or 3 in a channel, so one that is not written shows up.
        uchar rgb[3] = {1, 2, 3};
        ::hslToRgb(float(h), float(s), float(l), rgb);
        QCOMPARE(int(rgb[0]), r);
        QCOMPARE(int(rgb[1]), g);
        QCOMPARE(int(rgb[2]), b);
    }

    // Here hue, saturation and lightness all run from 0 to 240. Hue 240 degrees becomes 240 * 240
    // / 360 = 160, and a lightness of 50.196 % becomes 120.47.
    void hsl240_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("l");

        QTest::newRow("grey") << 128 << 128 << 128 << 160.0 << 0.0 << 120.47;
        QTest::newRow("white") << 255 << 255 << 255 << 160.0 << 0.0 << 240.0;
        QTest::newRow("red") << 255 << 0 << 0 << 0.0 << 240.0 << 120.0;
        QTest::newRow("green") << 0 << 255 << 0 << 80.0 << 240.0 << 120.0;
        QTest::newRow("blue") << 0 << 0 << 255 << 160.0 << 240.0 << 120.0;
    }

    // The 240 form reads and writes the same colours.
    void hsl240()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(double, h);
        QFETCH(double, s);
        QFETCH(double, l);
        float hue = -1, saturation = -1, lightness = -1;
        rgbToHsl240(r, g, b, hue, saturation, lightness);
        QVERIFY2(near(hue, h), qPrintable(QString::number(hue)));
        QVERIFY2(near(saturation, s), qPrintable(QString::number(saturation)));
        QVERIFY2(near(lightness, l), qPrintable(QString::number(lightness)));

        uchar red = 1, green = 2, blue = 3;
        // The computed floats go back in, not the table's rounded figures: 120.47 / 240 * 255 is
        // 127.999, which truncation would turn into 127 where 128 is expected.
        hsl240ToRgb(hue, saturation, lightness, red, green, blue);
        QCOMPARE(int(red), r);
        QCOMPARE(int(green), g);
        QCOMPARE(int(blue), b);
    }

    void hsl240ToRgbLimits()
    {
        uchar r = 0, g = 0, b = 0;
        // The three calls share r, g and b, and each expects a colour different from the one
        // before, so a call that writes nothing is noticed.
        hsl240ToRgb(160, 0, 240, r, g, b);
        QCOMPARE(QColor(r, g, b), QColor(255, 255, 255));
        // Level 0 of a scene colour is black whatever the hue.
        hsl240ToRgb(40, 240, 0, r, g, b);
        QCOMPARE(QColor(r, g, b), QColor(0, 0, 0));
        // A level of 100 % scales to lightness 120, half of the 240 range, which is where a fully
        // saturated colour is pure.
        hsl240ToRgb(0, 240, 100 * 120 / 100, r, g, b);
        QCOMPARE(QColor(r, g, b), QColor(255, 0, 0));
    }

    // One table serves three functions, chosen by the first column. In the roundValue rows, min
    // carries the number of decimals and max is ignored.
    void levels_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("expected");

        QTest::newRow("half of 254") << "valueToPercent" << 127.0 << 0.0 << 254.0 << 50.0;
        // 254 / 255 is 99.6 %, and the fraction is dropped, so 100 is kept for the full value. At
        // the other end, 1 of 254 is 0.39 % and reads as 0.
        QTest::newRow("254 of 255 truncated") << "valueToPercent" << 254.0 << 0.0 << 255.0 << 99.0;
        QTest::newRow("full") << "valueToPercent" << 255.0 << 0.0 << 255.0 << 100.0;
        QTest::newRow("zero") << "valueToPercent" << 0.0 << 0.0 << 254.0 << 0.0;
        QTest::newRow("one of 254") << "valueToPercent" << 1.0 << 0.0 << 254.0 << 0.0;
        // A range whose max is not above its min yields a negative marker instead of a division.
        // The expected values fit -1 - min: -11 for min 10, -1 for min 0.
        QTest::newRow("empty range") << "valueToPercent" << 5.0 << 10.0 << 10.0 << -11.0;
        QTest::newRow("reversed range") << "valueToPercent" << 5.0 << 0.0 << -1.0 << -1.0;
        // percentToValue keeps the fraction, and a whole number takes a further roundValue, which
        // turns 127.5 into 128.
        QTest::newRow("half back") << "percentToValue" << 50.0 << 0.0 << 255.0 << 127.5;
        QTest::newRow("full back") << "percentToValue" << 100.0 << 0.0 << 254.0 << 254.0;
        QTest::newRow("zero back") << "percentToValue" << 0.0 << 0.0 << 255.0 << 0.0;
        QTest::newRow("empty range back") << "percentToValue" << 50.0 << 10.0 << 10.0 << -11.0;
        QTest::newRow("up from .5") << "roundValue" << 127.5 << 0.0 << 0.0 << 128.0;
        QTest::newRow("down from .3") << "roundValue" << 2.3 << 0.0 << 0.0 << 2.0;
        // A float 2.4 is stored a hair above 2.4 and goes up.
        QTest::newRow("float .4 up") << "roundValue" << double(2.4f) << 0.0 << 0.0 << 3.0;
        QTest::newRow("negative toward zero") << "roundValue" << -2.7 << 0.0 << 0.0 << -2.0;
        QTest::newRow("whole") << "roundValue" << 7.0 << 0.0 << 0.0 << 7.0;
        // Rounding to tens would give 0. The row expects 3, the same as with no decimals.
        QTest::newRow("negative decimals") << "roundValue" << 2.6 << -1.0 << 0.0 << 3.0;
    }

    void levels()
    {
        QFETCH(QString, function);
        QFETCH(double, x);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, expected);
        float result = 0;
        // Any name other than these two runs roundValue, so another function needs its own branch.
        if (function == QLatin1String("valueToPercent"))
            result = valueToPercent(float(x), float(min), float(max));
        else if (function == QLatin1String("percentToValue"))
            result = percentToValue(float(x), float(min), float(max));
        else
            result = roundValue(float(x), int(min));
        // Widening a float to double is exact, and the expected results are whole or end in .5,
        // which both types hold exactly. No tolerance is needed.
        QCOMPARE(double(result), expected);
    }

    // 100 positions span 3800 K, so one position is 38 K: position 34 is 2700 + 34 * 38 = 3992.
    // These temperatures lie exactly on a step, which lets the test check both directions.
    void kelvinScale_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("kelvin");

        QTest::newRow("warmest") << 0 << 2700;
        QTest::newRow("quarter") << 25 << 3650;
        QTest::newRow("34") << 34 << 3992;
        QTest::newRow("middle") << 50 << 4600;
        QTest::newRow("coldest") << 100 << 6500;
    }

    void kelvinScale()
    {
        QFETCH(int, position);
        QFETCH(int, kelvin);
        QCOMPARE(kelvinFromPosition(position), kelvin);
        QCOMPARE(positionFromKelvin(kelvin), position);
    }

    void kelvinBack_data()
    {
        QTest::addColumn<int>("kelvin");
        QTest::addColumn<int>("position");

        // Truncated, after the temperature is held to 2700..6500.
        QTest::newRow("4000") << 4000 << 34;
        // (3991 - 2700) / 38 is 33.97 and gives 33. One kelvin more reaches position 34.
        QTest::newRow("just below a step") << 3991 << 33;
        QTest::newRow("below the scale") << 2000 << 0;
        QTest::newRow("lowest") << 2700 << 0;
        QTest::newRow("highest") << 6500 << 100;
        QTest::newRow("above the scale") << 7000 << 100;
        QTest::newRow("negative") << -5 << 0;
    }

    // Checked in one direction only, since positions lose the remainder: 4000 gives 34, and 34
    // leads back to 3992.
    void kelvinBack()
    {
        QFETCH(int, kelvin);
        QFETCH(int, position);
        QCOMPARE(positionFromKelvin(kelvin), position);
    }
};

// This main creates a QCoreApplication only, so the tests run without a display but cannot create
// widgets or pixmaps.
QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
