#pragma once

#include "schedulecodec.h"

#include <QGroupBox>
#include <QVector>

#include <functional>
#include <memory>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class ThreadTableWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class SliderReadout;

// The editing group of the light schedule pages: "Enable", the time point
// (a time of day, or sunrise or sunset at, before or after an offset), the
// days of the week Monday first, the channel's status and "Save". The status
// part follows the row shown: a switched channel (Off/On), a curtain
// (Close/Open) or a dimmer level.
class ScheduleEditor : public QGroupBox
{
    Q_OBJECT

public:
    // Rgbw: one colour light on four channels, a colour and a white level.
    enum class Status { Switch, Curtain, Level, Rgbw };

    // What the editor holds, taken on the GUI thread when a job starts.
    struct Values
    {
        bool enabled = false;
        int modeIndex = -1;
        int pointIndex = -1;
        int hour = 0;
        int minute = 0;
        int days = 0;            // Monday in bit 0
        int statusIndex = -1;
        QString statusText;
        int level = 0;           // the slider
        bool synchronously = false;
        int red = 0, green = 0, blue = 0;   // the RGBW part's colour

        // The schedule these values make (the level is the caller's).
        LightScheduleRecord record(int channelIndex, int scheduleIndex) const;
        // The wire record of built: each value left as the editor showed it
        // goes back as the bytes it came in (a mode, a point, a day bit or a
        // level the inputs cannot show), under whatever channel or number.
        QByteArray wire(const LightScheduleRecord &built, const ScheduleLayout &layout) const;
        // The status part (level, colour) is as the record was shown.
        bool statusAsShown() const;
        // A mode and a point picked or said as read (no item names the code).
        bool timeBaseGiven() const;
        bool modeAsRead = false, pointAsRead = false;
        // The status combo says a level neither of its items names.
        bool statusAsRead = false;

        // Which values the user touched since the record was shown.
        struct
        {
            bool enable = false, mode = false, point = false, time = false, days = false, status = false;
        } touched;
        // The record shown and the values it was shown as.
        LightScheduleRecord held;
        std::shared_ptr<const Values> asShown;
    };

    // The list pages' form has no "Enable", status or buttons of its own.
    explicit ScheduleEditor(QWidget *parent = nullptr, bool listForm = false);

    // While it says a job runs, a new time base leaves the point as the job set it.
    void setJobRunning(std::function<bool()> running) { jobRunning = std::move(running); }

    // Empties every input (the status part keeps its kind); the numbers
    // take no input until show or enableNumbers.
    void clear();
    // The time and level take input again, for a new record the user gives.
    void enableNumbers(bool enabled);
    void setStatusKind(Status kind);
    Status statusKind() const { return kind; }
    void show(const LightScheduleRecord &record);
    // The level (or the RGBW white) as read, also past the slider's reach.
    void showLevel(int level);
    // The inputs as they now stand show record: untouched, they save it as read.
    void hold(const LightScheduleRecord &record);
    Values values() const;
    // Everything that takes the user's input but the Save.
    QVector<QWidget *> inputs() const;
    // Given back its inputs: the point takes input only beside a mode that has one.
    void settleInputs();
    // The RGBW part's colour (black is none).
    void setColour(int red, int green, int blue);

    QCheckBox *enableBox;
    QComboBox *modeCombo;
    QComboBox *pointCombo;
    QLabel *timeLabel;
    QSpinBox *hourSpin;
    QLabel *colon;
    QSpinBox *minuteSpin;
    QVector<QCheckBox *> dayBoxes;   // Monday first
    QComboBox *statusCombo;
    QSlider *levelSlider;
    QLabel *levelLabel;
    QLabel *colourSwatch;
    QCheckBox *synchronousBox;
    QPushButton *saveButton;   // none in the list pages' form

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void modeChanged(int index);
    void pointChanged(int index);
    // The editors whose user's marks say which values were touched.
    QVector<QWidget *> markedEditors() const;
    void clearMarks();

    SliderReadout *levelReadout = nullptr;
    Status kind = Status::Switch;
    int red = 0, green = 0, blue = 0;
    std::function<bool()> jobRunning;
    // The time shown last (the spin boxes stop at 23:59): untouched, it is
    // the time held.
    bool timeHeld = false;
    int heldHour = 0;
    int heldMinute = 0;
    // The record shown last and what the inputs showed of it.
    LightScheduleRecord heldRecord;
    std::shared_ptr<const Values> heldValues;
};

// The two columns of a light schedule page: on the left the device selector
// and under it the "Schedule List Information" group, which takes the spare
// height (widths for every column but the last, which stretches). The right
// column is the caller's: it adds it to the returned row.
QHBoxLayout *buildScheduleColumns(QWidget *page, QGroupBox *selector, const QStringList &headers,
                                  const QVector<int> &widths, ThreadTableWidget *&table);
