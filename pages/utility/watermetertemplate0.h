#pragma once

#include "barchart.h"
#include "busoperation.h"
#include "devicepage.h"

#include <QDate>
#include <QStringList>
#include <QVector>

class EditListCtrl;
class QPushButton;
class QTableWidgetItem;
class ThreadCheckBox;
class ThreadLabel;

// The water-meter slots' operations, once: the date, and 0x2024 with a
// sub-command that the reply repeats (with the slot or DevID after it).
namespace WaterMeterOps {
// Each read names the record its reply carries: year, month and day; the
// DevIDs of the 32 slots; a comment of 20 bytes; the status and 14 readings
// of 6 bytes.
inline const BusOperation readDate =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Device Time"), 0xDA00, {}, 0, 0}.replying(3);
inline const BusOperation readIds =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Water Meter Modbus DevID"), 0x2024, QByteArray(1, char(0x5C)), 1, 0}
        .replying(32);
inline const BusOperation writeIds{BusOperation::Writes, QStringLiteral("Save Water Meter Modbus DevID"), 0x2024, QByteArray(1, char(0x5D)), 1, 0};
inline const BusOperation readComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Comment"), 0x2024, QByteArray(1, char(0x5E)), 2, 0,
                 3, 2000, -1, {}, QStringLiteral("Failed To Get %1th Comment (Time Out)!")}
        .replying(20);
inline const BusOperation writeComment{BusOperation::Writes, QStringLiteral("Save %1th Comment"), 0x2024, QByteArray(1, char(0x5F)), 2, 0};
// The status of a readings reply is the page's to interpret.
inline const BusOperation readReadings =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Water Meter Consumption"), 0x2024, QByteArray(1, char(0x60)), 2}
        .replying(1 + 14 * 6);
inline const BusOperation deleteRecord{BusOperation::Writes, QStringLiteral("Delete Record"), 0x2024, QByteArray(1, char(0x66)), 2, 0};
inline const BusOperation deleteAll{BusOperation::Writes, QStringLiteral("Delete All Records"), 0x2024, QByteArray(1, char(0x66)), 2, 0};
inline const BusOperation deleteChanged{BusOperation::Writes, QStringLiteral("Delete Record"), 0x2024, QByteArray(1, char(0x66)), 2, 0, 3, 2000,
                                        -1, QStringLiteral("Modbus DevID %1:Delete Record (Time Out)!"),
                                        QStringLiteral("Modbus DevID %1:Failed To Delete Record!")};
} // namespace WaterMeterOps

namespace WaterMeterRecords {
// One monthly entry: a reading, or the consumption of that month.
struct MonthRecord
{
    int year = 0;
    int month = 0;
    double value = 0;
};
struct Readings
{
    bool currentValid = false;
    MonthRecord current;
    QVector<MonthRecord> history;   // the valid readings 2 to 14, in reply order
};
// The 14 readings of 6 bytes (year - 2000, month, signed hundredths).
Readings decodeReadings(const QByteArray &bytes);
// The consumption per month, from the readings.
QVector<MonthRecord> monthlyConsumption(Readings readings);
// The top of the value axis for the entries.
double axisTop(const QVector<MonthRecord> &entries);
// The 13 months ending with reference: "2024/5" and the first entry's value (0 when none).
QVector<QPair<QString, double>> chartBars(const QVector<MonthRecord> &entries, const QDate &reference);
// A Modbus DevID as the table shows it: "0A" or "10".
QString devIdText(int devId, bool hex);
int devIdValue(const QString &text, bool hex);
} // namespace WaterMeterRecords

// The "Water Meter" tab: the Modbus DevIDs and comments of the 32 meter slots
// (job 3 saves what changed), the monthly consumption of the selected meter
// as a bar chart (job 2), and deleting one meter's or all meters' readings
// (jobs 4 and 5).
class WaterMeterTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    explicit WaterMeterTemplate0(QWidget *parent = nullptr);
    // Jobs 3 to 5 write: the general settings, a record or all deleted.
    bool jobSaves(int number) const override { return (number >= 3 && number <= 5) || DevicePage::jobSaves(number); }

    QtCharts::QChartView *chartView() const { return drawing.view; }

public slots:
    void setDlgChanged() {}
    void checkBoxHexadecimal_toggled(bool checked);
    void waterMeterTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonGeneral_clicked();
    void pushButtonDeleteRecord_clicked();
    void pushButtonDeleteAllRecord_clicked();

    // GUI thread: the chart of the entries, in the 13 months ending with reference.
    void rebuildChart(const QVector<WaterMeterRecords::MonthRecord> &entries, const QString &label,
                      const QDate &reference);
    void clearChart();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    ThreadCheckBox *hexBox;
    QPushButton *saveButton;
    EditListCtrl *meterTable;
    ThreadLabel *statusLabel;
    QPushButton *deleteButton;
    QPushButton *deleteAllButton;
    BarChart drawing;

    QDate referenceDate;
    QStringList devIdList;
    QStringList commentList;
    QVector<WaterMeterRecords::MonthRecord> consumption;
    // The meter whose readings the chart shows (its last read), and whether
    // they came whole (GUI thread).
    int currentRow = -1;
    bool chartWhole = false;

private:
    bool readDate();
    bool readMeterList();
    bool readSlots();
    bool readConsumption();
    void saveGeneral();
    void deleteReadings(bool all);
    // Whether the meter list was read (and with chartToo, the chart of the
    // meter shown); else says it was not.
    bool listRead(bool chartToo = false) const;
    void appendRow(int slot, const QString &devId, const QString &comment);
    // The DevID a save sends for a row (worker thread).
    int jobDevId(int row) const;

    // Taken on the GUI thread when a job starts.
    bool jobHex = true;
    int jobRow = -1;
    QStringList jobIds;
    QStringList jobComments;
    // Whether the user edited each row's DevID and comment.
    QVector<bool> jobIdEdited;
    QVector<bool> jobCommentEdited;
};
