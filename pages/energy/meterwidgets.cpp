#include "meterwidgets.h"

#include "drilldownslice.h"
#include "multilistctrl.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTableWidgetItem>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QPieSeries>

using namespace QtCharts;

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("MeterParameterTemplate0", text);
}

// The tariff row whose editors are open, and per cell the text it had
// when they opened and whether the user changed its editor since.
const char *const openRowProperty = "tariffOpenRow";
constexpr int openedRole = Qt::UserRole + 40;
constexpr int touchedRole = Qt::UserRole + 41;

// What the pie paints, for screen readers: each slice's tariff and value
// (no pie: the slices hold no reading). The month in the title comes from
// the device clock and is read out with the chart's title, not here.
void describePie(QChartView *view, const QPieSeries *pie)
{
    QStringList slices;
    int tariff = 0;
    for (const QPieSlice *slice : pie ? pie->slices() : QList<QPieSlice *>())
        slices << QStringLiteral("T%1 %2 KWH").arg(++tariff).arg(slice->value());
    view->setAccessibleDescription(slices.isEmpty() ? QStringLiteral("Tariffs: no values")
                                                    : QStringLiteral("Tariffs: ") + slices.join(QStringLiteral(", ")));
}

} // namespace

QString MeterWidgets::monthTitle(const QDate &month)
{
    return QString::asprintf(qPrintable(translated("%04d-%02d Energy Consumption")), month.year(), month.month());
}

QChartView *MeterWidgets::consumptionChart(QWidget *parent, QPieSeries **pie, const QDate &month)
{
    auto *drawing = new QChart;
    drawing->setAnimationOptions(QChart::AllAnimations);
    drawing->setTheme(QChart::ChartThemeBlueCerulean);
    drawing->legend()->setVisible(true);
    drawing->legend()->setAlignment(Qt::AlignRight);
    *pie = new QPieSeries;
    for (const char *prefix : {"T1", "T2", "T3", "T4"}) {
        const qreal start = qreal(quint64(QRandomGenerator::global()->generate()) * 1000 >> 32);
        (*pie)->append(new DrilldownSlice(start, QString::fromLatin1(prefix), *pie));
    }
    drawing->addSeries(*pie);
    drawing->setTitle(monthTitle(month));
    drawing->setTitleFont(QFont(QStringLiteral("Arial"), 16));
    drawing->setTitleBrush(QBrush(QColor(255, 255, 0)));
    auto *view = new QChartView(drawing, parent);
    view->setRenderHint(QPainter::Antialiasing);
    // The slices start at chance sizes: nothing is said of them until read.
    describePie(view, nullptr);
    return view;
}

void MeterWidgets::resetChart(QChartView *view, QPieSeries *pie, const QDate &month)
{
    view->chart()->setTitle(monthTitle(month));
    const QList<QPieSlice *> slices = pie->slices();
    for (int i = 0; i < 4 && i < slices.size(); ++i)
        slices.at(i)->setValue(1.0);
    describePie(view, nullptr);
}

void MeterWidgets::showConsumption(QChartView *view, QPieSeries *pie, const QString &title,
                                   const QVector<double> &values)
{
    view->chart()->setTitle(title);
    const QList<QPieSlice *> slices = pie->slices();
    for (int i = 0; i < 4 && i < slices.size() && i < values.size(); ++i)
        slices.at(i)->setValue(values.at(i));
    describePie(view, pie);
}

MultiListCtrl *MeterWidgets::tariffTable(QWidget *parent, int typeWidth)
{
    auto *table = new MultiListCtrl(MultiListCtrl::maxColumns);
    table->setParent(parent);
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({translated("SN"), translated("Type"), translated("StartTime(hh:mm)")});
    table->setColumnWidth(0, 80);
    table->setColumnWidth(1, typeWidth);
    table->setColumnEditor(2, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 23, 0, 59, 0, 9, 0);
    // An editor the user changes marks its cell: only those cells take the
    // editor's value when the row is closed.
    const auto touched = [table](int column) {
        const int row = table->property(openRowProperty).toInt();
        if (QTableWidgetItem *cell = table->QTableWidget::item(row, column))
            cell->setData(touchedRole, true);
    };
    QObject::connect(table, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, table,
                     [touched](int column, int) { touched(column); });
    QObject::connect(table, &MultiListCtrl::cellWidgetTimeCtrlValueChanged, table,
                     [touched](int column, const QString &) { touched(column); });
    return table;
}

void MeterWidgets::closeTariffRow(MultiListCtrl *table, int row)
{
    if (row < 0 || row >= table->rowCount())
        return;
    table->closeRowEditors(row);
    // A type or time the editors cannot show ("T12", "24:0") stays as read
    // unless the user changed it.
    for (int column = 1; column <= 2; ++column) {
        QTableWidgetItem *cell = table->QTableWidget::item(row, column);
        if (cell && cell->data(openedRole).isValid() && !cell->data(touchedRole).toBool())
            cell->setText(cell->data(openedRole).toString());
        if (cell) {
            cell->setData(openedRole, QVariant());
            cell->setData(touchedRole, QVariant());
        }
    }
}

void MeterWidgets::editTariffRow(MultiListCtrl *table, int &editedRow, int row)
{
    if (row < 0 || row == editedRow)
        return;
    closeTariffRow(table, editedRow);
    editedRow = row;
    table->setProperty(openRowProperty, row);
    for (int column = 1; column <= 2; ++column) {
        if (QTableWidgetItem *cell = table->QTableWidget::item(row, column))
            cell->setData(openedRole, cell->text());
    }
    table->createCellEditor(row, 1, MultiListCtrl::ComboBoxEditor);
    QStringList types{translated("NC"), translated("T1"), translated("T2"), translated("T3"), translated("T4")};
    // A type the list does not offer ("T255") is offered as it is shown, so
    // picking what the cell shows keeps it.
    const QTableWidgetItem *type = table->QTableWidget::item(row, 1);
    if (type && !type->text().isEmpty() && !types.contains(type->text()))
        types << type->text();
    table->addComboItems(1, types);
    table->selectComboItemByText(row, 1);
    table->createCellEditor(row, 2, MultiListCtrl::TimeCtrlEditor);
    // What opening the editors did is no change of the user's.
    for (int column = 1; column <= 2; ++column) {
        if (QTableWidgetItem *cell = table->QTableWidget::item(row, column))
            cell->setData(touchedRole, false);
    }
}

void MeterWidgets::fillTariffTable(MultiListCtrl *table, const TariffRows &rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        table->insertRow(i);
        table->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        table->setItem(i, 1, new QTableWidgetItem(rows.at(i).first));
        table->setItem(i, 2, new QTableWidgetItem(rows.at(i).second));
    }
}

void MeterWidgets::emptyTariffTable(MultiListCtrl *table, int &editedRow)
{
    table->closeRowEditors(editedRow);
    editedRow = -1;
    table->setRowCount(0);
}

bool MeterWidgets::commitEditedRow(MultiListCtrl *table, int &editedRow)
{
    if (table->rowCount() == 0 || editedRow < 0 || editedRow >= table->rowCount())
        return false;
    closeTariffRow(table, editedRow);
    editedRow = -1;
    return true;
}

MeterWidgets::TariffRows MeterWidgets::tariffTexts(const MultiListCtrl *table)
{
    TariffRows rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *type = table->QTableWidget::item(row, 1);
        const QTableWidgetItem *start = table->QTableWidget::item(row, 2);
        rows << qMakePair(type ? type->text() : QString(), start ? start->text() : QString());
    }
    return rows;
}

namespace {
const char *const dayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
}

QString MeterWidgets::weekdayName(const QDate &date)
{
    const int day = date.dayOfWeek();
    return translated(dayNames[day >= 1 && day <= 7 ? day - 1 : 0]);
}

QString MeterWidgets::weekdayOfByte(uchar day)
{
    return day >= 1 && day <= 7 ? translated(dayNames[day - 1]) : QString::asprintf("%02X", day);
}
