#pragma once

#include "busoperation.h"
#include "devicepage.h"

#include <QDate>
#include <QPair>
#include <QStringList>
#include <QVector>

class MultiListCtrl;
class QPushButton;
class QTableWidgetItem;
class QVBoxLayout;
class ThreadDateEdit;
class ThreadLabel;

namespace QtCharts {
class QChart;
class QChartView;
class QPieSeries;
} // namespace QtCharts

namespace MeterRecords {
// The bytes a tariff reply carries: ten entries of three.
constexpr int tariffBytes = 30;
} // namespace MeterRecords

// The operations of an energy meter on the bus, once: 0x2010 with a
// sub-command that the reply repeats before its status.
namespace MeterOps {
inline const BusOperation readBasic{BusOperation::Reads, QStringLiteral("Get Meter Basic Information"), 0x2010, QByteArray(1, char(0x01)),
                                    1, 0};
// A counter set: five counters of four bytes.
inline const BusOperation readCountersA =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Energy Consumption"), 0x2010, QByteArray(1, char(0x03)), 1, 0, 3, 2000, -1,
                 {}, QStringLiteral("Failed Get Energy Consumption!")}
        .replying(5 * 4);
inline const BusOperation readCountersB =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Energy Consumption"), 0x2010, QByteArray(1, char(0x04)), 1, 0, 3, 2000, -1,
                 {}, QStringLiteral("Failed Get Energy Consumption!")}
        .replying(5 * 4);
inline const BusOperation readTariff = BusOperation{BusOperation::Reads, QStringLiteral("Get Tariff"), 0x2010, QByteArray(1, char(0xC9)),
                                                    1, 0, 3, 2000, -1, {}, QStringLiteral("Failed Get Tariff!")}
                                           .replying(MeterRecords::tariffBytes);
inline const BusOperation writeTariff{BusOperation::Writes, QStringLiteral("Save Tariff"), 0x2010, QByteArray(1, char(0xC8)), 1, 0};
} // namespace MeterOps

namespace MeterRecords {
// The five counters of a counter set: total, T1 to T4, in kWh.
QVector<double> counters(const QByteArray &content);
// The month's consumption: the total and the four tariffs, A - B.
QVector<double> consumption(const QVector<double> &a, const QVector<double> &b);
// The tariff entries present (at most ten of 3 bytes) as table texts:
// "NC" or "T3", and "8:5".
QVector<QPair<QString, QString>> tariffRows(const QByteArray &content, const QString &none);
// The bytes of the rows: the type ("NC" is 0, else the text's last digit),
// hour and minute (what cannot be read is 0). A row that still shows what
// the entry of asRead showed goes back as that entry's bytes, so a type or
// time its texts cannot carry (type 12, hour 24) is not changed by a save.
QByteArray tariffRecord(const QVector<QPair<QString, QString>> &rows, const QString &none,
                        const QByteArray &asRead = QByteArray());
QString weekdayName(const QDate &date);
} // namespace MeterRecords

// The "Parameter" tab of an energy meter on the bus: the present readings,
// the meter's clock (job 2 reads it again, job 3 saves it), the broadcasting
// flag (job 4), the month's consumption per tariff as a pie, and the tariff
// table (job 5, after a row was clicked).
class MeterParameterTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    explicit MeterParameterTemplate0(QWidget *parent = nullptr);

public slots:
    void setDlgChanged() {}
    void userDateChanged(QDate date);
    void pushButtonGetPCTime_clicked();
    void pushButtonTariff_clicked();
    void tariffTableWidgetItemClicked(QTableWidgetItem *item);

    // GUI thread: the pie's title and its four slices.
    void showConsumption(const QString &title, const QVector<double> &slices);
    void resetChart(const QDate &month);

protected:
    void placeGroup(QGroupBox *group, Column column) override;
    void clearFields() override;
    void captureInputs(int job) override;

    QVBoxLayout *leftColumn;
    Block *clock = nullptr;
    ThreadDateEdit *dateEdit;
    ThreadLabel *weekdayLabel;
    QPushButton *getPcTime;
    QtCharts::QChartView *chartView;
    QtCharts::QPieSeries *pie;
    MultiListCtrl *tariffTable;
    QPushButton *tariffSave;
    int editedRow = -1;
    // Written by the clock read of a job.
    QDate chartMonth;

private:
    bool readEnergyConsumption();
    bool readTariff();
    void saveTariff();

    // Taken on the GUI thread when a job starts.
    QVector<QPair<QString, QString>> jobRows;
    // The entries as the meter holds them (the last good read or save);
    // the jobs alone use it.
    QByteArray tariffHeld;
};
