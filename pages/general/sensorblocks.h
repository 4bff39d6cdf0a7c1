#pragma once

#include "field.h"
#include "heldvalue.h"

#include <QObject>
#include <QPair>
#include <QVector>

#include <functional>

class DevicePage;
class QGridLayout;
class QPushButton;
class QRadioButton;
class SliderReadout;
class ThreadCheckBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;
class ThreadSlider;

// A group of a sensing device's General page whose reads and saves are more
// than one record: the page places it (GeneralPage::addSensorBlock), reads it
// in job 1 where it was added, runs its jobs, hands it the widgets' values
// when a job starts and empties it on refresh. A save before the block was
// read is refused.
class SensorBlock : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<void()>;

    SensorBlock(DevicePage *page, const QString &title);

    ThreadGroupBox *group() const { return box; }
    // A step of job 1 (worker thread): false after a failure it reported.
    virtual bool read() = 0;
    // The block's jobs by number (worker thread).
    virtual QVector<QPair<int, Job>> jobs() = 0;
    // GUI thread, when job starts: what the block's jobs need of the widgets.
    virtual void capture(int job) = 0;
    // GUI thread, at refresh, no job running.
    virtual void clear() = 0;
    // GUI thread, after the firmware was read: what the device has is shown.
    virtual void adapt() {}
    // GUI thread, no job running.
    bool isRead() const { return readOk; }
    // The editors a read fills that the block does not settle itself: the
    // page keeps them from input until the block was read well.
    virtual QVector<QWidget *> editors() const { return {}; }
    // GUI thread, right after a job's shows have landed: what it read or
    // saved is what the device holds, and the user's marks are cleared.
    void settle();

protected:
    DeviceState device() const;
    // Starts the save job unless the block was never read.
    void requestSave(int job);

    // The values a block saves, each held with the widget that shows it
    // (HeldValue): one the user left alone since the read or the last save
    // goes back as the bytes the device holds, also where the widget could
    // not show them (a slider holds its range, the sensitivity its highest);
    // one the user touched goes out as the code of what its widget holds.
    void bindValue(int index, QWidget *editor);
    // Worker thread, a read of value index.
    void keep(int index, const QByteArray &raw);
    // GUI thread, capture: the bytes to send for value index (chosen: the
    // code of what its widget holds).
    QByteArray bytesFor(int index, const QByteArray &chosen);
    // Worker thread, after the device took what bytesFor gave.
    void keepSent();
    void forgetKept();
    // Worker thread, after a failed read it reported: nothing of the block
    // counts as read nor stays shown (also what an earlier read showed).
    // Always false.
    bool readFailed();

    DevicePage *page;
    ThreadGroupBox *box;
    QGridLayout *grid;
    // Written by the job, read on the GUI thread while no job runs.
    bool readOk = false;

private:
    QVector<HeldValue> held;
    // Written by the job, taken on the GUI thread once its shows landed.
    QVector<QByteArray> arrived;
    bool settling = false;
    bool sentPending = false;
    // Taken when a save starts.
    QVector<QByteArray> pendingBytes;
    QVector<quint64> pendingSerials;
};

// How a page carries the temperature block: its Read and Save jobs (no Save,
// and no compensation, when saveJob is 0), and the types whose compensation
// is read with a status byte and saved without the display unit.
struct TemperatureForm
{
    int readJob = 0;
    int saveJob = 0;
    QVector<int> statusFormTypes;
};

// "Temperature": the measured temperature in °C or °F, and the compensation
// the device adds to its reading (-8 to 8, travelling + 8). Read reads both;
// a unit button relabels at once and reads again.
class TemperatureBlock : public SensorBlock
{
    Q_OBJECT

public:
    TemperatureBlock(DevicePage *page, TemperatureForm form);

    bool read() override;
    QVector<QPair<int, Job>> jobs() override;
    void capture(int job) override;
    void clear() override;

    ThreadLabel *valueLabel() const { return value; }
    ThreadLabel *unitLabel() const { return unit; }
    QRadioButton *celsiusButton() const;
    QRadioButton *fahrenheitButton() const;
    ThreadSlider *calibrationSlider() const { return slider; }
    ThreadLabel *calibrationLabel() const { return sliderValue; }
    QPushButton *readButton() const { return reader; }
    QPushButton *saveButton() const { return saver; }

private:
    void unitClicked();
    bool statusForm(int type) const;
    // GUI thread: the calibration holds and shows nothing read, taking no input.
    void emptyCalibration();
    void save();

    TemperatureForm form;
    ThreadLabel *value;
    ThreadLabel *unit;
    ThreadRadioButton *celsius;
    ThreadRadioButton *fahrenheit;
    QPushButton *reader;
    QPushButton *saver = nullptr;
    ThreadSlider *slider = nullptr;
    ThreadLabel *sliderValue = nullptr;
    SliderReadout *readout = nullptr;
    // Taken when a job starts.
    bool inFahrenheit = false;
    QByteArray pendingRecord;
    bool pendingStatusForm = false;
};

// How a page carries the brightness block: its Save job, the devices that
// have it (others: hidden, not read, Save does nothing), the devices whose
// room brightness comes from the short read, and the time-out text of the
// calibration read where a page words it its own way.
struct BrightnessForm
{
    int saveJob = 0;
    Gate present;
    Gate shortRoomRead;
    QString calibrationTimeout;
};

// "Brightness": the room brightness the device measures and the calibration
// it applies (50 to 150 %).
class BrightnessBlock : public SensorBlock
{
    Q_OBJECT

public:
    BrightnessBlock(DevicePage *page, BrightnessForm form);

    bool read() override;
    QVector<QPair<int, Job>> jobs() override;
    void capture(int job) override;
    void clear() override;
    void adapt() override;

    ThreadLabel *roomLabel() const { return room; }
    ThreadSlider *calibrationSlider() const { return slider; }
    ThreadLabel *calibrationLabel() const { return sliderValue; }
    QPushButton *saveButton() const { return saver; }

private:
    bool present(const DeviceState &state) const { return !form.present || form.present(state); }
    void save();

    BrightnessForm form;
    ThreadLabel *room;
    ThreadSlider *slider;
    ThreadLabel *sliderValue;
    SliderReadout *readout = nullptr;
    QPushButton *saver;
    QByteArray pendingRecord;
};

// How a page carries the motion sensor block: its Save job and the devices
// that have the motion sensor switch (others: hidden, not read, not saved).
struct MotionForm
{
    int saveJob = 0;
    Gate switchPresent;
    // The switch is read and saved before the sensitivity, and a switch the
    // device refused stops the save before the sensitivity is sent.
    bool switchFirst = false;
    // No switch at all: the group is the sensitivity row alone.
    bool withoutSwitch = false;
    // The highest sensitivity; inverted devices take highest + 1 minus the
    // shown value.
    int highest = 100;
    bool inverted = false;
};

// "Motion Sensor": the sensitivity (1 to 100) and whether the LED lights
// while the sensor is active. A save sends the sensitivity, then the switch
// (or the switch first, as the form says).
class MotionSensorBlock : public SensorBlock
{
    Q_OBJECT

public:
    MotionSensorBlock(DevicePage *page, MotionForm form);

    bool read() override;
    QVector<QPair<int, Job>> jobs() override;
    void capture(int job) override;
    void clear() override;
    void adapt() override;
    QVector<QWidget *> editors() const override;

    ThreadCheckBox *switchBox() const { return ledOn; }
    ThreadLineEdit *sensitivityField() const { return sensitivity; }
    QPushButton *saveButton() const { return saver; }

private:
    bool hasSwitch(const DeviceState &state) const
    {
        return !form.withoutSwitch && (!form.switchPresent || form.switchPresent(state));
    }
    bool readSensitivity();
    bool readSwitch();
    bool saveSensitivity();
    bool saveSwitch();
    void save();

    MotionForm form;
    ThreadCheckBox *ledOn;
    ThreadLineEdit *sensitivity;
    QPushButton *saver;
    QByteArray pendingSensitivity;
    QByteArray pendingSwitch;
};
