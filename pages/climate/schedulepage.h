#pragma once

#include "devicepage.h"
#include "field.h"

#include <QPair>
#include <QPointer>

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

// Where the values of one schedule record lie. The default is the ten-byte
// record of the floor heaters and ACs: unit, index (number - 1), enable (bit
// 7), two fixed bytes, minutes after midnight (high byte first), the days
// (bit 0 Sunday … bit 6 Saturday), on or off, and the temperature.
struct ScheduleFields
{
    int size = 10;
    bool hasUnit = true;
    Field unit = Field::u8(0);
    Field number = Field::u8(1);
    // The enable byte: enabled when its masked bits match enabledByte's.
    Field enable = Field::u8(2);
    int enabledMask = 0x80;
    int enabledByte = 0x80;
    int disabledByte = 0x00;
    int deleteByte = 0xFF;
    // The time as minutes after midnight, or as an hour and a minute byte.
    bool hourAndMinute = false;
    Field minutes = Field::u16be(5);
    Field hour;
    Field minute;
    Field days = Field::u8(7);
    Field status = Field::u8(8);
    bool hasTemperature = true;
    Field temperature = Field::u8(9);
    bool hasComment = false;
    Field comment;
    // Seconds since 1970 (UTC) when the schedule was added.
    bool hasStamp = false;
    Field stamp;
    // Bytes every request carries whatever was read.
    QVector<QPair<int, int>> fixedBytes{{3, 1}, {4, 1}};
};

// One weekly switching schedule. raw keeps the record as held (read or last
// saved; empty for a new one): a value the user left alone goes back as its
// raw bytes, a touched one as its code, and bytes no value covers (a stamp, a
// reserved byte) go back unchanged.
struct ScheduleRecord
{
    // The values the user touched.
    enum Touched { Enable = 1, Time = 2, Days = 4, Status = 8, Temperature = 16, Comment = 32 };
    int unit = 0;
    int index = 0;
    int flags = 0;   // the enable byte
    int minutes = 0;
    int days = 0;
    int status = 0;
    int temperature = 0;
    QString comment;
    QByteArray raw;
    int touched = 0;

    static ScheduleRecord decode(const QByteArray &bytes, const ScheduleFields &fields = ScheduleFields());
    // The record at its full size.
    QByteArray encode(const ScheduleFields &fields = ScheduleFields()) const;
    // The hour and minute shown: an hour and a minute byte still saying the
    // time as read show as they came (an hour byte of 30 stays 30).
    void clock(const ScheduleFields &fields, int &hour, int &minute) const;
    bool enabled(const ScheduleFields &fields = ScheduleFields()) const
    {
        return (flags & fields.enabledMask) == (fields.enabledByte & fields.enabledMask);
    }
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

    // The record, and the devices that keep one list without units and
    // without the temperature unit read.
    ScheduleFields fields;
    bool perUnit = true;
    // The read: its leading bytes (empty: readSub, then the unit), its echo
    // and status byte, and where the limit, page count, record count and
    // records lie in the reply after them.
    QByteArray readLead;
    int readEcho = 2;
    int readStatusAt = 0;
    int limitAt = 1;
    int pagesAt = 3;
    int countAt = 4;
    int recordsAt = 5;
    // The write's leading bytes (empty: writeSub, 0, 1, 1) and its names for
    // an add, a modify and a delete.
    QByteArray writeLead;
    QStringList writeNames{QStringLiteral("Add Schedule"), QStringLiteral("Modify Schedule"),
                           QStringLiteral("Delete Schedule")};
    int initialLimit = 64;
    // The job of Add (Modify and Delete follow it).
    int addJob = 3;
    // Delete's refusals, and whether it needs a status.
    QString deleteEmpty = QStringLiteral("No schedules,please add schedule in the first!");
    QString deleteUnselected = QStringLiteral("Please select the schedule you want to delete!");
    bool deleteNeedsStatus = true;
    // The table's menu offers the delete.
    bool deleteMenu = false;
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
    void setDlgChanged() {}
    void textChanged(QString text);
    void editingFinished();
    void scheduleTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonReset_clicked();
    void pushButtonAdd_clicked();
    void pushButtonModify_clicked();
    void pushButtonDelete_clicked();
    void customContextMenuRequested(const QPoint &position);
    void onDeleteSelected();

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
    ThreadLineEdit *commentEdit = nullptr;

private:
    enum Write { Add, Modify, Delete };

    bool readUnit();
    bool readSchedules();
    void write(Write kind);
    // read: the list is the device's, every page of it arrived.
    void showList(const QVector<ScheduleRecord> &list, int newLimit, bool read);
    // Says so and is true while the list shown was not read.
    bool refusedUnread();
    void addRow(const ScheduleRecord &record, const QString &statusText);
    void setRow(int row, const ScheduleRecord &record, const QString &statusText);
    const ScheduleRecord *recordOf(int row) const;
    void showSelectedSchedule();
    void clearPage();
    // Empties the editors (code: no mark is set).
    void clearPanel();
    bool checkPanel(bool needsDay);
    ScheduleRecord panelRecord() const;
    int rowNumber(int row) const;
    BusOperation writeOperation(Write kind) const;

    ScheduleFormat format;
    QVector<ScheduleRecord> records;
    // The editors of each value the user may touch (UserMark).
    QVector<QPair<int, QWidget *>> editors() const;
    int touchedValues() const;
    void clearMarks();

    int selectedRow = -1;
    int limit = 64;
    // The list shown is what the last read brought, whole (GUI thread).
    bool listRead = false;
    // Taken when a job starts (GUI thread).
    int jobUnit = 0;
    ScheduleRecord jobRecord;
    QVector<QPair<QPointer<QWidget>, quint64>> jobSerials;
};
