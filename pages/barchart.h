#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace QtCharts {
class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QChartView;
class QValueAxis;
} // namespace QtCharts

// The consumption bar chart of the meter pages: one bar set with its value
// labels outside the bar ends, a category axis below and a value axis
// (0 to 100 until the first data) at the left, in an antialiased view.
// GUI thread only.
struct BarChart
{
    QtCharts::QBarSet *bars = nullptr;
    QtCharts::QBarSeries *series = nullptr;
    QtCharts::QBarCategoryAxis *categories = nullptr;
    QtCharts::QValueAxis *values = nullptr;
    QtCharts::QChartView *view = nullptr;

    static BarChart make(const QString &title, const QString &valueTitle, int labelAngle, QWidget *parent);
    // The set's label empty and its values gone; the axes stay.
    void clear() const;
    // One category per bar, labelled as given.
    void show(const QString &label, const QStringList &labels, const QVector<double> &heights, double top) const;

    // The axis takes a text once and drops a repeat (a 30-day window from
    // 15 February shows "15" twice): a repeat gets zero-width marks, which
    // keep its look and make it a category of its own.
    static constexpr QChar invisibleMark{0x200B};
    static QStringList distinct(const QStringList &labels);
    // What the view paints, for screen readers: "<title>: <set> <category>
    // <value>, ..." or "<title>: no values".
    void describe(const QString &label, const QStringList &labels, const QVector<double> &heights) const;
};
