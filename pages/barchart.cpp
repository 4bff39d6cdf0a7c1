/*
 * Builds a Qt Charts bar chart once and afterwards refills it in place. make creates the set,
 * series, axes and view; show empties the set, then sets range, categories and bars, and clear
 * leaves the axes alone. Both end by renewing the text for screen readers. The struct holds plain
 * pointers, so copies of it drive the same chart.
 */
#include "barchart.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

BarChart BarChart::make(const QString &title, const QString &valueTitle, int labelAngle, QWidget *parent)
{
    BarChart chart;
    chart.bars = new QBarSet(QString());
    chart.series = new QBarSeries;
    chart.series->append(chart.bars);
    chart.series->setLabelsVisible(true);
    chart.series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart.series->setLabelsAngle(labelAngle);
    auto *drawing = new QChart;
    drawing->addSeries(chart.series);
    drawing->setTitle(title);
    drawing->setAnimationOptions(QChart::SeriesAnimations);
    drawing->setTheme(QChart::ChartThemeBlueCerulean);
    drawing->legend()->setVisible(true);
    drawing->legend()->setAlignment(Qt::AlignBottom);
    chart.categories = new QBarCategoryAxis;
    chart.values = new QValueAxis;
    chart.values->setRange(0, 100);
    chart.values->setTitleText(valueTitle);
    chart.values->setTitleFont(drawing->font());
    drawing->addAxis(chart.categories, Qt::AlignBottom);
    drawing->addAxis(chart.values, Qt::AlignLeft);
    // attachAxis works only on a series and an axis that the chart already has, hence after
    // addSeries and addAxis.
    chart.series->attachAxis(chart.categories);
    chart.series->attachAxis(chart.values);
    // The view takes over the chart, and with it the series, set and axes; once the view is
    // deleted, the struct's pointers dangle.
    chart.view = new QChartView(drawing, parent);
    chart.view->setRenderHint(QPainter::Antialiasing);
    chart.describe(QString(), {}, {});
    return chart;
}

void BarChart::clear() const
{
    bars->setLabel(QString());
    bars->remove(0, bars->count());
    describe(QString(), {}, {});
}

void BarChart::describe(const QString &label, const QStringList &labels, const QVector<double> &heights) const
{
    // Hides the member of the same name: in this method bars is the list of texts.
    QStringList bars;
    for (int i = 0; i < heights.size(); ++i)
        bars << QStringLiteral("%1 %2").arg(labels.value(i)).arg(heights.at(i));
    const QString title = view->chart()->title();
    view->setAccessibleDescription(bars.isEmpty() ? title + QStringLiteral(": no values")
                                                  : title + QStringLiteral(": ") + label + QLatin1Char(' ')
                                                        + bars.join(QStringLiteral(", ")));
}

QStringList BarChart::distinct(const QStringList &labels)
{
    QStringList out;
    for (QString text : labels) {
        // Marks are added until the text is new: "15", "15", "15" become "15" plain, with one mark
        // and with two.
        while (out.contains(text))
            text += invisibleMark;
        out << text;
    }
    return out;
}

void BarChart::show(const QString &label, const QStringList &labels, const QVector<double> &heights, double top) const
{
    clear();
    bars->setLabel(label);
    values->setRange(0, top);
    categories->clear();
    categories->append(distinct(labels));
    for (double height : heights)
        bars->append(height);
    // Gets the labels as given, without the invisible marks.
    describe(label, labels, heights);
}
