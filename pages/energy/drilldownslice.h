#pragma once

#include <QString>
#include <QtCharts/QPieSlice>

namespace QtCharts {
class QAbstractSeries;
}

// A tariff slice of a consumption pie: labelled "T2 12.50 KWH, 25.0%", the
// label shown and the slice pulled out only while the pointer is over it.
class DrilldownSlice : public QtCharts::QPieSlice
{
    Q_OBJECT

public:
    DrilldownSlice(qreal value, QString prefix, QtCharts::QAbstractSeries *series);

    QtCharts::QAbstractSeries *linkedSeries() const { return series; }

public slots:
    // The label follows the share the series computes, not the value itself.
    void updateLabel();
    void showHighlight(bool show);

private:
    QtCharts::QAbstractSeries *series;
    QString prefix;
};
