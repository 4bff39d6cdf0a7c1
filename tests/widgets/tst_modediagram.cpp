// The digital-output wiring diagram: the terminal labels of each template and
// mode, what is painted where, and the Roman numbers.
#include "digitaloutputmodediagramctrl.h"
#include "testenv.h"

#include <QtTest>

namespace {

// Sets a template and mode on the diagram widget and checks the result from outside: the label
// list, the accessible description and the pixels of a grabbed image. Each test builds its own
// diagram, so no mode carries over from one to the next. The pixel checks share this background
// colour: a margin must match it exactly, while a line only has to be clearly brighter. Tests with
// a _data partner run once for each row of their table.
const QRgb background = qRgb(31, 41, 51);

// The fixed RGB32 format makes pixel() return opaque values that compare directly with qRgb(), and
// lets two grabs be compared as whole images. Image coordinates equal widget coordinates at a
// device pixel ratio of 1.
QImage painted(DigitalOutputModeDiagramCtrl &diagram)
{
    return diagram.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A one-pixel line at an integer x is drawn antialiased over two columns.
bool lineAt(const QImage &image, int x, int y)
{
    // The background has a grey value of 39, so 90 is passed only by something visibly drawn, even
    // when antialiasing halves it. x must be at least 1 because the column to its left is read
    // too.
    return qGray(image.pixel(x - 1, y)) > 90 || qGray(image.pixel(x, y)) > 90;
}

bool onlyBackground(const QImage &image, const QRect &area)
{
    // bottom() and right() of a QRect are the last pixels inside it, hence <=: a width of 18 from
    // x 0 checks columns 0 to 17. The area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background)
                return false;
        }
    }
    return true;
}

} // namespace

class TestModeDiagram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
    }

    void labels_data()
    {
        QTest::addColumn<int>("templateNo");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("template 0, mode 0") << 0 << 0 << QStringList{"", "", ""};
        QTest::newRow("template 0, mode 5") << 0 << 5 << QStringList{"Cool", "Low", "High"};
        QTest::newRow("template 12 acts as 0") << 12 << 5 << QStringList{"Cool", "Low", "High"};
        QTest::newRow("template 255 acts as 0") << 255 << 1 << QStringList{"", "", ""};
        QTest::newRow("template 1, mode 3") << 1 << 3 << QStringList{"Cool", "Heat", "FAN"};
        QTest::newRow("template 2, mode 4") << 2 << 4 << QStringList{"Curtain Close", "Curtain Open"};
        QTest::newRow("template 4, mode 13")
            << 4 << 13 << QStringList{"Curtain Close 1", "Curtain Open 1", "Curtain Close 2", "Curtain Open 2"};
        QTest::newRow("template 5, mode 5") << 5 << 5 << QStringList{QString::fromUtf8("H\u2082O"), "G1", "G3"};
        QTest::newRow("template 6, mode 16") << 6 << 16 << QStringList{"G", "Y", "W", "O/B"};
        QTest::newRow("template 7, mode 19") << 7 << 19 << QStringList{"*", "*", "*", "*", "*"};
        QTest::newRow("template 8, mode 19") << 8 << 19 << QStringList{"", "", "", "", ""};
        QTest::newRow("template 8, mode 17") << 8 << 17 << QStringList{"Y1", "W1", "O/B", "G", "*"};
        QTest::newRow("template 9, mode 5") << 9 << 5 << QStringList{"Cool", "Low", "High"};
        QTest::newRow("template 10, mode 15")
            << 10 << 15
            << QStringList{"Curtain Close 1", "Curtain Open 1", "Curtain Close 2", "Curtain Open 2", "Curtain Close 3",
                           "Curtain Open 3"};
        QTest::newRow("template 11, mode 4") << 11 << 4 << QStringList{"Curtain Close", "Curtain Open", "CH3", "CH4", "CH5"};
        QTest::newRow("template 11, unknown mode") << 11 << 200 << QStringList{"", "", "", "", ""};
    }

    void labels()
    {
        QFETCH(int, templateNo);
        QFETCH(int, mode);
        QFETCH(QStringList, labels);
        DigitalOutputModeDiagramCtrl diagram(nullptr);
        // The table carries plain ints that are narrowed here, so a row has to stay within 0 to
        // 255; 256 would wrap round and test template 0.
        diagram.setMode(uchar(templateNo), uchar(mode));
        QCOMPARE(diagram.labels(), labels);
    }

    // No mode set is a state of its own: the label list is empty and nothing is drawn. Template 0
    // with mode 0 differs, having three empty labels and painted numbers.
    void freshPaintsBackgroundOnly()
    {
        DigitalOutputModeDiagramCtrl diagram(nullptr);
        diagram.resize(300, 100);
        QVERIFY(diagram.labels().isEmpty());
        QCOMPARE(diagram.accessibleDescription(), QStringLiteral("no mode"));
        QCOMPARE(diagram.minimumHeight(), 100);
        const QImage image = painted(diagram);
        QVERIFY(onlyBackground(image, image.rect()));
    }

    void columns_data()
    {
        QTest::addColumn<int>("templateNo");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QList<int>>("noLines");
        // With 20 pixels of margin on each side, 300 leaves 260: two columns of 130 put lines at
        // 20, 150 and 280. 85 and 215 are column middles, and 106 is where the three-column layout
        // has a line.
        QTest::newRow("two columns of 130") << 2 << 4 << QList<int>{20, 150, 280} << QList<int>{85, 106, 215};
        // 260 / 3 is cut to 86, so the lines stand at 20, 106, 192 and 278 and the last two pixels
        // stay unused on the right. 150 would be the middle line of two columns.
        QTest::newRow("three columns of 86") << 0 << 0 << QList<int>{20, 106, 192, 278} << QList<int>{63, 150};
    }

    void columns()
    {
        QFETCH(int, templateNo);
        QFETCH(int, mode);
        QFETCH(QList<int>, lines);
        QFETCH(QList<int>, noLines);
        DigitalOutputModeDiagramCtrl diagram(nullptr);
        diagram.resize(300, 100);
        diagram.setMode(uchar(templateNo), uchar(mode));
        const QImage image = painted(diagram);
        // Below the top line, above the numbers.
        for (int x : lines)
            QVERIFY2(lineAt(image, x, 14), qPrintable(QString::number(x)));
        for (int x : noLines)
            QVERIFY2(!lineAt(image, x, 14), qPrintable(QString::number(x)));
        // The three horizontal lines; the margins stay empty.
        for (int y : {10, 50, 89})
            QVERIFY(qGray(image.pixel(60, y - 1)) > 90 || qGray(image.pixel(60, y)) > 90);
        // Columns 0 to 17 only: the outer line at 20 may spread into column 19 through
        // antialiasing.
        QVERIFY(onlyBackground(image, QRect(0, 0, 18, 100)));
        QVERIFY(onlyBackground(image, QRect(282, 0, 18, 100)));
    }

    void numbersAndLabelsArePainted()
    {
        DigitalOutputModeDiagramCtrl diagram(nullptr);
        diagram.resize(300, 100);
        diagram.setMode(0, 0);
        // An empty label adds nothing after its number, so the description shrinks to the bare
        // Roman numbers.
        QCOMPARE(diagram.accessibleDescription(), QStringLiteral("diagram 0, mode 0: I, II, III"));
        const QImage empty = painted(diagram);
        diagram.setMode(0, 5);
        const QImage labelled = painted(diagram);
        // Same numbers above, labels only below.
        QCOMPARE(empty.copy(0, 0, 300, 48), labelled.copy(0, 0, 300, 48));
        // Rows 52 to 87 lie between the middle line at 50 and the bottom line at 89, so only label
        // text can make the difference.
        QVERIFY(empty.copy(0, 52, 300, 36) != labelled.copy(0, 52, 300, 36));
        // The area lies inside the first cell, clear of its lines at x 20 and 106 and y 10 and 50,
        // so only the number can colour it.
        QVERIFY(!onlyBackground(empty, QRect(22, 12, 80, 36)));   // "I"
    }

    // Wider than their cells, labels are elided and never run into the margin.
    void longLabelsStayInTheirCells()
    {
        DigitalOutputModeDiagramCtrl diagram(nullptr);
        // Six columns share 160 - 40 = 120 pixels, 20 for each, far too little for "Curtain Close
        // 1".
        diagram.resize(160, 100);
        diagram.setMode(10, 15);
        const QImage image = painted(diagram);
        QVERIFY(onlyBackground(image, QRect(0, 0, 18, 100)));
        QVERIFY(onlyBackground(image, QRect(142, 0, 18, 100)));
    }

    void setFromAJob()
    {
        DigitalOutputModeDiagramCtrl diagram(nullptr);
        diagram.show();
        QVERIFY(TestEnv::runJob([&diagram] {
            diagram.setMode(10, 15);
            return true;
        }));
        // The wait keeps the event loop running until six labels are there, so the update may
        // arrive after the job has returned. It also guards first() below, which needs a list that
        // is not empty.
        QTRY_COMPARE(diagram.labels().size(), 6);
        QCOMPARE(diagram.labels().first(), QStringLiteral("Curtain Close 1"));
        QCOMPARE(diagram.accessibleDescription(),
                 QStringLiteral("diagram 10, mode 15: I Curtain Close 1, II Curtain Open 1, III Curtain Close 2, "
                                "IV Curtain Open 2, V Curtain Close 3, VI Curtain Open 3"));
    }

    // Rows cover the subtractive pairs and both ends of the range 1 to 3999; outside it the result
    // is an empty string. 1994 splits into M, CM, XC and IV.
    void romanNumerals_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("roman");
        QTest::newRow("1") << 1 << "I";
        QTest::newRow("4") << 4 << "IV";
        QTest::newRow("9") << 9 << "IX";
        QTest::newRow("14") << 14 << "XIV";
        QTest::newRow("40") << 40 << "XL";
        QTest::newRow("90") << 90 << "XC";
        QTest::newRow("400") << 400 << "CD";
        QTest::newRow("1994") << 1994 << "MCMXCIV";
        QTest::newRow("3999") << 3999 << "MMMCMXCIX";
        QTest::newRow("0") << 0 << "";
        QTest::newRow("4000") << 4000 << "";
        QTest::newRow("-3") << -3 << "";
    }

    void romanNumerals()
    {
        QFETCH(int, n);
        QFETCH(QString, roman);
        QCOMPARE(toRomanNumeral(n), roman);
    }

    void screenshot()
    {
        DigitalOutputModeDiagramCtrl diagram(nullptr);
        diagram.resize(480, 110);
        diagram.setMode(6, 16);
        QVERIFY(diagram.grab().save(TestEnv::screenshotPath(QStringLiteral("modediagram.png"))));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QTEST_MAIN(TestModeDiagram)
#include "tst_modediagram.moc"
