#pragma once

#include "devicepage.h"
#include "scheduleeditor.h"

#include <QVector>

#include <functional>

class QTableWidgetItem;
class ThreadComboBox;
class ThreadTableWidget;

// The "Light Schedule" tab with one row per channel: the device keeps four
// schedules per channel, the table shows one schedule number for every
// channel, the editor edits the schedule of the selected channel and saves
// it, on output modules optionally onto every channel at once ("Modify
// Synchronously"). Where the module has an output mode, the mode decides
// which channels pair into curtains: curtain k drives channels 2k + 1 and
// 2k + 2 and gets one row (Close/Open), its second channel none.
//
// A member declares its output-mode check, the kind of each channel, where
// the channel names come from and how its channels are numbered.
//
// Jobs: 1 firmware and read, 2 read (another schedule number), 3 save.
// Rows keep their channel: a save goes to the channel and schedule number the
// editor shows, also after a header sort or a schedule change during a read.
class ChannelSchedulePage : public DevicePage
{
    Q_OBJECT

public:
    using Status = ScheduleEditor::Status;

    struct Member
    {
        const char *className = "";
        // The output mode is read first (0xA10D) and must be one of these.
        bool readsMode = false;
        QVector<int> modes;
        QVector<int> synchronousModes;
        // A further check of each schedule reply: the refusal's text, or none.
        std::function<QString(int mode, int channelCount)> replyCheck;
        // The kind of the q-th channel (0 first) when it is no curtain.
        std::function<Status(int position)> channelKind;
        // Channel names as key comments (0xE004, 101 + q) instead of
        // channel comments (0xF00E, the channel number).
        std::function<bool(const DeviceState &)> keyComments;
        // Channels numbered from 71, asked for with selector 0xFE.
        std::function<bool(const DeviceState &)> daliNumbering;
        // One colour light on channels 1 to 4 (red, green, blue, white): one
        // row, saved as four records.
        bool rgbw = false;
    };

    struct Row
    {
        int channel = 0;   // the number shown; the record's index is channel - 1
        Status kind = Status::Switch;
        QString comment;
        QString enable;
        QString time;
        QString days;
        QString status;
    };

    ChannelSchedulePage(const Member &member, QWidget *parent);
    ~ChannelSchedulePage() override;

    void run() override;
    void updateDeviceList() override;

    // The rows a mode gives a device of channelCount channels (-1 curtains: none).
    static QVector<Row> rowsFor(const Member &member, int mode, int channelCount, int firstNumber);
    static QString statusText(Status kind, int level);

public slots:
    void setDlgChanged() {}
    void scheduleTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonSchedule_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    ThreadComboBox *deviceCombo;
    ThreadComboBox *scheduleCombo;
    ThreadTableWidget *scheduleTable;
    ScheduleEditor *editor;

private:
    struct Model
    {
        QVector<LightScheduleRecord> records;
        QVector<Row> rows;
        int mode = 0;
        int channelCount = 0;
        int schedule = 0;      // the schedule index the rows show
        int shownChannel = 0;  // the channel the editor shows; 0: none
    };

    bool readMode();
    bool readSchedules();
    void save();
    void install(const Model &model, bool selectRow);
    void fillTable();
    void showChannel(int channel);
    int rowOfChannel(int channel) const;
    static const Row *rowOf(const QVector<Row> &rows, int channel);
    int daliBase(const DeviceState &device) const;
    // The texts of row from the records held, on a read and after a Save alike.
    static void showRecords(Row &row, const QVector<LightScheduleRecord> &records, int schedule);
    static QString rgbwStatus(const QVector<LightScheduleRecord> &records, int schedule);

    Member member;
    Model shown;
    Model work;
    ScheduleEditor::Values editing;
    bool readJob = false;
    bool readDone = false;
    int selectedRow = -1;
    bool saved = false;
    int generation = 0;
    int jobGeneration = 0;
    // The rows shown are the schedule's whole read (GUI thread).
    bool readWhole = false;
};
