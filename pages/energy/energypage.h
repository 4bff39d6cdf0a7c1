#pragma once

#include "barchart.h"
#include "devicepage.h"
#include "energyrecords.h"

#include <QDate>
#include <QStringList>
#include <QVector>

class EditListCtrl;
class QPushButton;
class QRadioButton;
class QTableWidgetItem;
class ThreadLabel;
class ThreadProgressBar;

// The "Energy" tab: the power of every channel (job 3 saves it), the day or
// month consumption of the selected channel as a bar chart in kWh (job 2),
// deleting that channel's records (job 4) and the workbook of every listed
// channel (job 5). The members differ only in their mode check and their
// rows (EnergyRecords::Member).
class EnergyPage : public DevicePage
{
    Q_OBJECT

public:
    EnergyPage(const EnergyRecords::Member &member, QWidget *parent = nullptr);

    QtCharts::QChartView *chartView() const { return drawing.view; }

public slots:
    void setDlgChanged() {}
    void pushButtonGeneral_clicked();
    void pushButtonExport_clicked();
    void pushButtonDeleteRecord_clicked();

    // GUI thread.
    void showChart(const EnergyRecords::ChartModel &model, const QString &label, bool annual);
    void clearChart();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    const EnergyRecords::Member &member;
    ThreadProgressBar *progressBar;
    EditListCtrl *energyTableWidget;
    QPushButton *pushButtonGeneral;
    QPushButton *pushButtonExport;
    QRadioButton *radioButtonMonthly;
    QRadioButton *radioButtonAnnualy;
    ThreadLabel *statusLabel;
    QPushButton *pushButtonDeleteRecord;
    BarChart drawing;

    QString exportFileName;
    // Written by jobs; the GUI thread reads them only while no job runs.
    QDate deviceDate;
    QStringList channelPowers;
    QStringList todayMinutes;
    QVector<EnergyRecords::Record> records;
    int mode = 0;
    int selectedRow = -1;
    // The row and view whose chart came whole (GUI thread); -1: none.
    int chartRow = -1;
    bool chartAnnual = false;
    QStringList rowChannels;

private:
    bool dataRead();
    // The chart shows the channel and view picked, read whole (GUI thread).
    bool chartShownWhole() const;
    bool readMode();
    bool readDeviceTime();
    bool readPower();
    bool readConsumption();
    void savePower();
    void deleteRecords();
    bool exportWorkbook();
    void appendRow(const QString &name, const QString &power);

    // Taken on the GUI thread when a job starts.
    bool jobAnnual = false;
    int jobRow = -1;
    QStringList jobPowers;
    QString jobFile;
};

class EnergyTemplate0 : public EnergyPage
{
    Q_OBJECT
public:
    explicit EnergyTemplate0(QWidget *parent = nullptr);
};

class EnergyTemplate1 : public EnergyPage
{
    Q_OBJECT
public:
    explicit EnergyTemplate1(QWidget *parent = nullptr);
};

class EnergyTemplate2 : public EnergyPage
{
    Q_OBJECT
public:
    explicit EnergyTemplate2(QWidget *parent = nullptr);
};
