/*
 * Draws a two-row table of output terminals, Roman numerals above and what each terminal does
 * below. setMode looks the labels up by template and mode, builds an accessible description from
 * the same labels and hands both to replaceLabels, which stores them and repaints; paintEvent
 * reads only the stored list. That list belongs to the widget's thread: setMode queues its change
 * when called from another one, while clear changes it directly and so has to be called in the
 * widget's thread.
 */
#include "digitaloutputmodediagramctrl.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

namespace {

// One row of the lookup table. Slots a row does not fill are null, and terminalCounts, not the
// row, decides how many are read: {2, 1} fills two and two are read. Six slots match the largest
// count there, so a template with more terminals needs a longer array too.
struct ModeLabels
{
    int templateNo;
    int mode;
    // These are source texts. The marked ones are translated at each lookup, not when the table is
    // built.
    const char *labels[6];
};

// What each terminal does, per page template and output mode.
const ModeLabels modeTable[] = {
    {0, 5, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Cool"), QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Low"),
            QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "High")}},
    {1, 1, {"CH1", "CH2", "CH3"}},
    {1, 2, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Low"), QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Medium"),
            QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "High")}},
    {1, 3, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Cool"), QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Heat"),
            "FAN"}},
    {1, 4, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
            QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open"), "CH3"}},
    {2, 1, {"CH1", "CH2"}},
    {2, 4, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
            QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open")}},
    {3, 1, {"CH1", "CH2", "CH3"}},
    {3, 4, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
            QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open"), "CH3"}},
    {4, 1, {"CH1", "CH2", "CH3", "CH4"}},
    {4, 13, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close 1"),
             QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open 1"),
             QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close 2"),
             QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open 2")}},
    {4, 14, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
             QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open"), "CH3", "CH4"}},
    {5, 1, {"CH1", "CH2", "CH3"}},
    {5, 2, {"G1", "G2", "G3"}},
    {5, 4, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
            QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open"), "CH3"}},
    {5, 5, {"H\u2082O", "G1", "G3"}},
    {5, 15, {"G", "Y", "W"}},
    {6, 1, {"CH1", "CH2", "CH3", "CH4"}},
    {6, 7, {"Y", "G1", "G2", "G3"}},
    {6, 8, {"W", "G1", "G2", "G3"}},
    {6, 16, {"G", "Y", "W", "O/B"}},
    {7, 1, {"CH1", "CH2", "CH3", "CH4", "CH5"}},
    {7, 17, {"Y1", "W1", "O/B", "G", "*"}},
    {7, 18, {"G1", "G2", "G3", "Y1", "W1"}},
    {7, 19, {"*", "*", "*", "*", "*"}},
    {8, 1, {"CH1", "CH2", "CH3", "CH4", "CH5"}},
    {8, 17, {"Y1", "W1", "O/B", "G", "*"}},
    {8, 18, {"G1", "G2", "G3", "Y1", "W1"}},
    {9, 1, {"CH1", "CH2", "CH3"}},
    {9, 2, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Low"), QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Medium"),
            QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "High")}},
    {9, 4, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
            QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open"), "CH3"}},
    {9, 5, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Cool"), QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Low"),
            QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "High")}},
    {9, 15, {"G", "Y", "W"}},
    {10, 1, {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6"}},
    {10, 4, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
             QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open"), "CH3", "CH4", "CH5", "CH6"}},
    {10, 13, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close 1"),
              QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open 1"),
              QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close 2"),
              QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open 2"), "CH5", "CH6"}},
    {10, 15, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close 1"),
              QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open 1"),
              QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close 2"),
              QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open 2"),
              QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close 3"),
              QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open 3")}},
    {11, 1, {"CH1", "CH2", "CH3", "CH4", "CH5"}},
    {11, 4, {QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Close"),
             QT_TRANSLATE_NOOP("DigitalOutputModeDiagramCtrl", "Curtain Open"), "CH3", "CH4", "CH5"}},
};

// Terminals of each template 0 to 11.
constexpr int terminalCounts[12] = {3, 3, 2, 3, 4, 3, 4, 5, 5, 3, 6, 5};

} // namespace

QString toRomanNumeral(int n)
{
    // Numbers that the symbols below cannot write give a null string.
    if (n < 1 || n > 3999)
        return QString();
    // The values have to stay in falling order, with the subtractive pairs as entries of their
    // own. Otherwise 9 would come out as VIIII instead of IX.
    static const struct
    {
        int value;
        const char *text;
    } pairs[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                 {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    QString roman;
    for (const auto &pair : pairs) {
        // Takes the largest value that still fits, as often as it fits: 14 gives X and leaves 4,
        // which gives IV. The closing entry of 1 makes sure n reaches 0.
        while (n >= pair.value) {
            roman += QLatin1String(pair.text);
            n -= pair.value;
        }
    }
    return roman;
}

DigitalOutputModeDiagramCtrl::DigitalOutputModeDiagramCtrl(QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
{
    // At this height each of the two rows still gets (100 - 20) / 2 = 40 pixels.
    setMinimumHeight(100);
    setAccessibleDescription(QStringLiteral("no mode"));
}

// The result has one entry for each terminal of the template, whether or not the mode is known, so
// the number of columns depends on the template alone.
QStringList DigitalOutputModeDiagramCtrl::modeLabels(uchar templateNo, uchar mode)
{
    // A template past 11 is treated as template 0, which also keeps the index inside
    // terminalCounts: 12 with mode 5 gives Cool, Low, High.
    const int group = templateNo < 12 ? templateNo : 0;
    const int count = terminalCounts[group];
    for (const ModeLabels &row : modeTable) {
        // The first matching row wins, so a second row for the same template and mode would never
        // be reached.
        if (row.templateNo != group || row.mode != mode)
            continue;
        QStringList labels;
        // A text without a translation, such as "CH1", comes back unchanged, and a null slot
        // becomes an empty label.
        for (int i = 0; i < count; ++i)
            labels << (row.labels[i] ? QCoreApplication::translate("DigitalOutputModeDiagramCtrl", row.labels[i])
                                     : QString());
        return labels;
    }
    QStringList empty;
    for (int i = 0; i < count; ++i)
        empty << QString();
    return empty;
}

void DigitalOutputModeDiagramCtrl::setMode(uchar templateNo, uchar mode)
{
    const QStringList labels = modeLabels(templateNo, mode);
    QStringList terminals;
    // The trim removes the space an empty label leaves behind the numeral. Template 2 with mode 1
    // reads "diagram 2, mode 1: I CH1, II CH2".
    for (int i = 0; i < labels.size(); ++i)
        terminals << (toRomanNumeral(i + 1) + QLatin1Char(' ') + labels.at(i)).trimmed();
    const QString description =
        QStringLiteral("diagram %1, mode %2: ").arg(templateNo).arg(mode) + terminals.join(QStringLiteral(", "));
    // In the widget's thread the new labels are in place on return. From another thread they
    // arrive when the event loop gets to them, carried as copies, and Qt drops the queued call if
    // the widget is destroyed first.
    if (QThread::currentThread() == thread()) {
        replaceLabels(labels, description);
        return;
    }
    // From a job: the list changes in the widget's thread, so a paint never
    // sees it half replaced.
    QMetaObject::invokeMethod(this, [this, labels, description] { replaceLabels(labels, description); },
                              Qt::QueuedConnection);
}

void DigitalOutputModeDiagramCtrl::clear()
{
    replaceLabels(QStringList(), QStringLiteral("no mode"));
}

void DigitalOutputModeDiagramCtrl::replaceLabels(const QStringList &labels, const QString &description)
{
    // The labels go in before repaint, which paints a visible widget at once rather than later.
    terminalLabels = labels;
    setAccessibleDescription(description);
    repaint();
}

void DigitalOutputModeDiagramCtrl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), QColor(31, 41, 51));

    const int n = terminalLabels.size();
    // With no labels, before the first setMode or after clear, only the background is drawn. The
    // check also keeps n from being a zero divisor below.
    if (n > 0) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::NoBrush);
        // The top, middle and bottom lines: y is 10, 50 and 89 at a height of 100.
        for (int y : {10, h / 2, h - 11})
            painter.drawLine(QLineF(20, y, w - 21, y));
        // Columns are whole pixels wide. A width of 240 with three terminals gives 200 / 3 = 66,
        // so the last column ends at 218, just short of the horizontal lines' end at 219.
        const int step = (w - 40) / n;
        // One line more than there are columns, to close the last one on the right.
        for (int i = 0; i <= n; ++i)
            painter.drawLine(QLineF(20 + i * step, 10, 20 + i * step, h - 11));
        const int rowHeight = (h - 20) / 2;
        const QFontMetrics metrics = painter.fontMetrics();
        for (int i = 0; i < n; ++i) {
            const int x = 20 + i * step;
            const QRectF upper(x, 10, step, rowHeight);
            const QRectF lower(x, h / 2, step, rowHeight);
            // Texts are shortened to the column width, so a long one such as "Curtain Close 1"
            // ends in an ellipsis instead of running into its neighbour.
            painter.drawText(upper, Qt::AlignCenter, metrics.elidedText(toRomanNumeral(i + 1), Qt::ElideRight, step));
            painter.drawText(lower, Qt::AlignCenter, metrics.elidedText(terminalLabels.at(i), Qt::ElideRight, step));
        }
    }
    // The painter is closed before the base handler runs, as a widget can have only one active
    // painter at a time.
    painter.end();
    QWidget::paintEvent(event);
}
