// The value editors show their whole values and captions however narrow the
// space their host gives them: no field is squeezed below its text.
#include "scenehslctrl.h"
#include "scenetemperaturectrl.h"
#include "scrollbar.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Whether a line edit shows its text without scrolling it: the text, the
// cursor and the 2-pixel margins the line edit keeps on each side fit into
// the contents rectangle inside its frame.
bool showsWholeText(const QLineEdit *field)
{
    // QLineEdit keeps initStyleOption protected, so the option is filled in by hand here. initFrom
    // copies the widget's general state, such as palette, font and direction, but leaves the frame
    // fields alone. The rectangle, line width and sunken state must therefore be set before the
    // style is asked for the contents rectangle. A frameless field gets line width 0.
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    const QMargins margins = field->textMargins();
    // Takes the field's own text margins and the two 2-pixel margins off the contents. A contents
    // rectangle 40 wide with no text margins leaves room for 36.
    const int room = contents.width() - margins.left() - margins.right() - 2 * 2;
    const int cursor = field->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, field);
    // One spare pixel and the cursor count as part of the text. An advance of 30 with a 1-pixel
    // cursor needs 32, so it passes at room 32 and fails at 31.
    return field->fontMetrics().horizontalAdvance(field->text()) + 1 + cursor <= room;
}

// The texts of the control's line edits, left to right.
QStringList fieldTexts(QWidget *control)
{
    // The search goes through the whole subtree and returns widgets in child order, not screen
    // order, hence the sort. x() is relative to the direct parent, so left to right holds for
    // fields that share one parent.
    QList<QLineEdit *> fields = control->findChildren<QLineEdit *>();
    std::sort(fields.begin(), fields.end(), [](QLineEdit *a, QLineEdit *b) { return a->x() < b->x(); });
    QStringList texts;
    for (QLineEdit *field : fields)
        texts << field->text();
    return texts;
}

using Make = std::function<QWidget *()>;

} // namespace

// The declaration lets the factory travel through a test data column and QFETCH. It has to stand
// at global scope, after the alias it names.
Q_DECLARE_METATYPE(Make)

class TestEditorTexts : public QObject
{
    Q_OBJECT

private slots:
    void wholeTextsAtTheNarrowestWidth_data()
    {
        // A row holds a factory, not a widget, because the whole table is built before the first
        // row runs. The test then creates, owns and deletes a fresh control for its row.
        QTest::addColumn<Make>("make");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("kelvin bar at 4600 K") << Make([] {
            auto *bar = new KelvinScrollBar(24, nullptr);
            // The bar's value is a position, not a number of kelvins: 50 is expected to read 4600
            // and 100 to read 6500.
            bar->setValue(50);
            return static_cast<QWidget *>(bar);
        }) << QStringList{QStringLiteral("4600")};
        QTest::newRow("kelvin bar at 6500 K") << Make([] {
            auto *bar = new KelvinScrollBar(24, nullptr);
            bar->setValue(100);
            return static_cast<QWidget *>(bar);
        }) << QStringList{QStringLiteral("6500")};
        QTest::newRow("number bar at 100") << Make([] {
            auto *bar = new ScrollBar(24);
            bar->setValue(100);
            return static_cast<QWidget *>(bar);
        }) << QStringList{QStringLiteral("100")};
        QTest::newRow("number bar at 65535") << Make([] {
            auto *bar = new ScrollBar(24);
            // The range is widened first, so that 65535 lies inside it when the value is set.
            bar->setRange(0, 65535);
            bar->setValue(65535);
            return static_cast<QWidget *>(bar);
        }) << QStringList{QStringLiteral("65535")};
        QTest::newRow("temperature editor at full level and 6500 K") << Make([] {
            auto *control = new SceneTemperatureCtrl(24);
            control->setValue(100, 6500);
            return static_cast<QWidget *>(control);
        }) << QStringList{QStringLiteral("Level:"), QStringLiteral("100%"), QStringLiteral("Temperature:"),
                          QStringLiteral("6500(Kelvin)")};
        QTest::newRow("HSL editor at its largest values") << Make([] {
            auto *control = new SceneHSLCtrl(24);
            control->setValue(100, 240, 240);
            return static_cast<QWidget *>(control);
        }) << QStringList{QStringLiteral("Level:"), QStringLiteral("100"), QStringLiteral("Hue:"),
                          QStringLiteral("240"), QStringLiteral("Saturation:"), QStringLiteral("240")};
    }

    void wholeTextsAtTheNarrowestWidth()
    {
        QFETCH(Make, make);
        QFETCH(QStringList, texts);
        std::unique_ptr<QWidget> control(make());
        control->show();
        QVERIFY(QTest::qWaitForWindowExposed(control.get()));
        // As narrow as the control lets itself be made.
        control->resize(1, control->height());
        // The requested width of 1 is raised to the control's minimum. Pending layout work has to
        // run before the fields have their final widths.
        QCoreApplication::processEvents();
        // Comparing the texts first also proves that the fields exist; with none found, the loop
        // below would pass without checking anything.
        QCOMPARE(fieldTexts(control.get()), texts);
        for (const QLineEdit *field : control->findChildren<QLineEdit *>())
            QVERIFY2(showsWholeText(field), qPrintable(QStringLiteral("\"%1\" is cut at width %2")
                                                          .arg(field->text())
                                                          .arg(field->width())));

        // A host with a larger font (a table's, say) gets wider fields.
        QFont larger = control->font();
        larger.setPixelSize(26);
        control->setFont(larger);
        // The font change must reach the layout before the control is narrowed again, or the old,
        // smaller minimum could still decide the width.
        QCoreApplication::processEvents();
        control->resize(1, control->height());
        QCoreApplication::processEvents();
        for (const QLineEdit *field : control->findChildren<QLineEdit *>())
            QVERIFY2(showsWholeText(field), qPrintable(QStringLiteral("\"%1\" is cut at width %2 in a larger font")
                                                          .arg(field->text())
                                                          .arg(field->width())));
    }
};

QTEST_MAIN(TestEditorTexts)
#include "tst_editortexts.moc"
