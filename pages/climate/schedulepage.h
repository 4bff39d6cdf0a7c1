#pragma once

#include "devicepage.h"

#include <QStringList>
#include <QVector>
#include <functional>

class QGroupBox;
class QLabel;
class QSpinBox;
class QTableWidgetItem;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTableWidget;

// One weekly switching schedule of a unit (a floor heater, an AC), ten bytes
// on the bus: unit, index (number - 1), flags (bit 7 enabled), two fixed
// bytes, minutes after midnight (high byte first), the days (bit 0 Sunday …
// bit 6 Saturday), on or off, and the temperature.
struct ScheduleRecord
{
    int unit = 0;
    int index = 0;
    int flags = 0;
    int minutes = 0;
    int days = 0;
    int status = 0;
    int temperature = 0;

    static constexpr int size = 10;
    static ScheduleRecord decode(const QByteArray &bytes);
    QByteArray encode() const;
};

// What tells the schedule pages apart: the unit they are kept for, the
// sub-commands of the shared operation, the texts and the columns.
struct ScheduleFormat
{
    const char *className;
    QString unitLabel;      // "Floor Heat:"
    QString unitItem;       // "Floor Heat %1"
    std::function<int(int deviceType)> units;
    char readSub;           // [sub, unit, page] → [sub, unit, status, -, limit, -, pages, n, records…]
    char writeSub;          // [sub, 0, 1, 1, record] → [sub, 0, status]
    QString statusLabel;    // "FH Status:"
    QString statusMissing;  // "Please select fh status!"
    // The unit read's own time-out text, and the table (the same on every
    // schedule page so far).
    QString unitTimeout = QStringLiteral("Get AC Temperature Unit (Time Out)!");
    QStringList columns{QStringLiteral("Schedule NO."), QStringLiteral("Enable/Disable"), QStringLiteral("TimePoint"),
                        QStringLiteral("DayOfWeek"),    QStringLiteral("Status"),         QStringLiteral("Temperature")};
    QVector<int> widths{150, 180, 120, 200, 100};
};

// The schedule-list frame: the schedules of the chosen unit, read page by
// page and merged by unit and number; Add takes the lowest free number within
// the device's limit; the list and table follow each accepted write without a
// new read.
class SchedulePage : public DevicePage
{
    Q_OBJECT

public:
    SchedulePage(const ScheduleFormat &format, QWidget *parent = nullptr);
    ~SchedulePage() override;

    // The lowest schedule number from 1 that no row holds, within the limit; 0 when none is free.
    int nextFreeScheduleNo() const;
    const QVector<ScheduleRecord> &scheduleList() const { return records; }
    int scheduleLimit() const { return limit; }

public slots:
    void comboBoxChange(int index);
    void setDlgChanged() {}
    void textChanged(QString text);
    void editingFinished();
    void scheduleTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonReset_clicked();
    void pushButtonAdd_clicked();
    void pushButtonModify_clicked();
    void pushButtonDelete_clicked();

protected:
    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;

    ThreadComboBox *unitCombo = nullptr;
    ThreadTableWidget *table = nullptr;
    ThreadGroupBox *editGroup = nullptr;
    ThreadCheckBox *enableBox = nullptr;
    QSpinBox *hourSpin = nullptr;
    QSpinBox *minuteSpin = nullptr;
    // Sunday first, as the day bits count.
    ThreadCheckBox *dayBoxes[7] = {};
    ThreadComboBox *statusCombo = nullptr;
    ThreadLineEdit *temperatureEdit = nullptr;
    ThreadLabel *unitText = nullptr;

private:
    enum Write { Add, Modify, Delete };

    bool readUnit();
    bool readSchedules();
    void write(Write kind);
    void showList(const QVector<ScheduleRecord> &list, int newLimit);
    void addRow(const ScheduleRecord &record, const QString &statusText);
    void setRow(int row, const ScheduleRecord &record, const QString &statusText);
    void showSelectedSchedule();
    void clearPage();
    bool checkPanel(bool needsDay);
    ScheduleRecord panelRecord() const;
    int rowNumber(int row) const;
    BusOperation writeOperation(Write kind) const;

    ScheduleFormat format;
    QVector<ScheduleRecord> records;
    int selectedRow = -1;
    int limit = 64;
    // Taken when a job starts (GUI thread).
    int jobUnit = 0;
    ScheduleRecord jobRecord;
    QString jobStatusText;
};
