#pragma once

#include <QDate>
#include <QPair>
#include <QString>
#include <QVector>

class MultiListCtrl;
class QWidget;
namespace QtCharts {
class QChartView;
class QPieSeries;
} // namespace QtCharts

// What the energy-meter parameter pages share: the month's consumption as a
// pie of the four tariffs, and the tariff table edited a row at a time.
namespace MeterWidgets {

using TariffRows = QVector<QPair<QString, QString>>;   // "NC" or "T3", "8:5"

// The chart with four slices "T1" to "T4", titled by the month.
QtCharts::QChartView *consumptionChart(QWidget *parent, QtCharts::QPieSeries **pie, const QDate &month);
QString monthTitle(const QDate &month);
// Four equal slices and the month's title (GUI thread).
void resetChart(QtCharts::QChartView *view, QtCharts::QPieSeries *pie, const QDate &month);
void showConsumption(QtCharts::QChartView *view, QtCharts::QPieSeries *pie, const QString &title,
                     const QVector<double> &slices);

// "SN", "Type", "StartTime(hh:mm)".
MultiListCtrl *tariffTable(QWidget *parent, int typeWidth);
// Opens the editors of row (committing those of editedRow, which becomes row).
void editTariffRow(MultiListCtrl *table, int &editedRow, int row);
// Commits the editors of row: a cell the user did not change keeps its text.
void closeTariffRow(MultiListCtrl *table, int row);
void fillTariffTable(MultiListCtrl *table, const TariffRows &rows);
// No rows, no editors (GUI thread).
void emptyTariffTable(MultiListCtrl *table, int &editedRow);
// A save follows a click on a row of a table that was read: commits that
// row's editors; false when there is no such row.
bool commitEditedRow(MultiListCtrl *table, int &editedRow);
TariffRows tariffTexts(const MultiListCtrl *table);
QString weekdayName(const QDate &date);
// A weekday byte as the meter keeps it, 1 Monday to 7 Sunday; a byte that
// names no day is said as it came (its two hex digits).
QString weekdayOfByte(uchar day);

} // namespace MeterWidgets
