/*
 * Wires a pie slice to two signals of its own: a changed share rebuilds the label, a hover change
 * toggles the label and the pulled-out state.
 */
#include "drilldownslice.h"

#include <QFont>

using namespace QtCharts;

DrilldownSlice::DrilldownSlice(qreal value, QString prefix, QAbstractSeries *series)
    : series(series)
    , prefix(std::move(prefix))
{
    setValue(value);
    updateLabel();
    setLabelFont(QFont(QStringLiteral("Arial"), 8));
    connect(this, &QPieSlice::percentageChanged, this, &DrilldownSlice::updateLabel);
    connect(this, &QPieSlice::hovered, this, &DrilldownSlice::showHighlight);
}

void DrilldownSlice::updateLabel()
{
    // percentage() is a fraction of one, so 0.25 is shown as 25.0%.
    setLabel(prefix + QLatin1Char(' ') + QString::number(value(), 'f', 2) + QStringLiteral(" KWH, ")
             + QString::number(percentage() * 100, 'f', 1) + QLatin1Char('%'));
}

void DrilldownSlice::showHighlight(bool show)
{
    setLabelVisible(show);
    setExploded(show);
}
