#pragma once

#include "acmarks.h"
#include "acops.h"
#include "devicepage.h"

#include <QSet>

#include <array>

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;
class ThreadSlider;

// What the pages of the AC information window share: the AC they are about,
// the per-AC forms (the keypads have none), the byte fields, and that a
// group saves only what a good read showed.
class AcInfoPage : public DevicePage
{
    Q_OBJECT

public:
    // Which AC of the device, from 0; set by the window before the first refresh.
    int acNumber = 0;

public slots:
    void textChanged(QString text);
    void editingFinished();
    virtual void setDlgChanged() {}

protected:
    AcInfoPage(const char *className, QWidget *parent);

    // The running job's device addresses its ACs by number.
    bool perAc() const { return target().deviceType != 7070; }
    QByteArray acKey() const { return perAc() ? QByteArray(1, char(acNumber)) : QByteArray(); }
    // Reads operation (or plain, on the keypads): the reply after the AC
    // number, at least layout.needed() bytes.
    BusReply readFor(const BusOperation &operation, const BusOperation &plain, int needed);
    ThreadLineEdit *numberEdit(QWidget *parent);
    void onGui(std::function<void()> change);
};

// "Temperature Model": unit, power saving, black out, fan speeds and modes,
// temperature source and OLED screen saver, each with its own Save. Power
// saving, black out and the screen saver are blocks, one per record form
// (the keypads' forms carry no AC number and no status); the unit (saved in
// up to three steps), the keypads' fan and mode lists and the temperature
// source (whose form follows the reply's length) are read and saved here.
class AirConditionerInfoPage0 : public AcInfoPage
{
    Q_OBJECT

public:
    explicit AirConditionerInfoPage0(QWidget *parent = nullptr);

    // The gates of the groups and their forms.
    static bool hasCombinedFanOff(const DeviceState &device);
    static bool supportsToleranceControl(const DeviceState &device);
    static bool supportsThreeDegreeTolerance(const DeviceState &device);
    static bool hasTemperatureSource(const DeviceState &device);
    static bool usesPlainTemperatureSource(const DeviceState &device);
    static bool hasScreenSaver(const DeviceState &device);
    static bool unitFromStatus(int deviceType);

    ThreadComboBox *unitCombo;
    // Low, Medium, High, Auto; Cool, Heat, FAN, Auto.
    std::array<ThreadCheckBox *, 4> fanBoxes, modeBoxes;
    ThreadGroupBox *sourceGroup;
    ThreadRadioButton *indoorButton, *outdoorButton;
    ThreadCheckBox *humidityEnableBox, *temperatureEnableBox;
    // Row 0 the humidity sensor, row 1 the temperature (outdoor) sensor:
    // subnet, device, channel, each with its label.
    std::array<std::array<ThreadLineEdit *, 3>, 2> sensorEdits;
    std::array<std::array<ThreadLabel *, 3>, 2> sensorLabels;
    QGroupBox *oledGroup = nullptr;

public slots:
    void setDlgChanged() override;
    void pushButtonTemperatureType_clicked();
    void pushButtonPowerSaving_clicked();
    void pushButtonBlackOut_clicked();
    void pushButtonACControl_clicked();
    void pushButtonTemperatureSource_clicked();
    void pushButtonOLED_clicked();
    void radioButtonTemperatureSource_clicked();

protected:
    void placeGroup(QGroupBox *group, Column column) override;
    void clearFields() override;
    void captureInputs(int job) override;

private:
    void addPowerSavingBlock(BusOperation read, int job, Gate form, bool keyed, bool separate);
    void addBlackOutBlock(BusOperation read, int job, Gate form, bool keyed);
    bool readUnit();
    bool readControl();
    bool readSource();
    AcOps::Values sourceOfWidgets() const;
    AcOps::Values controlOfWidgets() const;
    AcMarks::Editors unitEditors() const;
    AcMarks::Editors controlEditors() const;
    AcMarks::Editors sourceEditors() const;
    void saveUnit();
    void saveControl();
    void saveSource();
    bool finishSave(const BusOperation &operation, const QByteArray &content);

    QGridLayout *pageGrid = nullptr;
    QHBoxLayout *pairRow = nullptr;
    // The tolerance choices of each power-saving form ("3" only where offered).
    QVector<QVector<ThreadRadioButton *>> toleranceRadios;
    // What the reads left (job-written, read on the GUI thread while idle).
    bool controlRead = false, sourceRead = false;
    bool longSource = false;
    // The unit byte, the fan and mode flags and the source record as the
    // device holds them: a value the user left alone goes back as its bytes.
    QByteArray unitRecord, controlRecord, sourceRecord;
    // Taken when a job starts: the values the user touched (the keypad's
    // lists take every flag).
    struct Inputs
    {
        AcOps::Values unit;
        AcOps::Values control, controlShown;
        AcOps::Values source;
        bool longSource = false;
        AcMarks::Serials unitSerials, controlSerials, sourceSerials;
    } inputs;
};

// "Temperature Range": the six set-point limits and the two bytes after them.
class AirConditionerInfoPage1 : public AcInfoPage
{
    Q_OBJECT

public:
    explicit AirConditionerInfoPage1(QWidget *parent = nullptr);

    // Cool low/high, heat low/high, auto low/high.
    std::array<ThreadSlider *, 6> sliders;
    std::array<ThreadLabel *, 6> labels;
    uchar temperatureUnit = 0;

public slots:
    void valueChanged(int value);
    void pushButtonOk_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

private:
    void applyTemperatureLimits();
    bool readTemperatureRange();
    void saveTemperatureRange();

    // What a limit stands for: its byte as held while the user left its
    // slider alone (also one past the slider's reach), else what the slider
    // holds.
    int limitValue(size_t index) const;
    void showLimit(size_t index);

    bool rangeRead = false;
    QByteArray trailing;
    QByteArray pending;
    AcMarks::Serials pendingSerials;
    // The six limits as the device holds them (read or last saved); an
    // untouched limit goes back as its byte (GUI thread).
    QByteArray rangeRecord;
};

// The sensor-monitor frame of "Temperature Sensor Monitor Settings" and
// "Humidity Sensor Monitor Settings": a source mode and four sensors.
class SensorMonitorPage : public AcInfoPage
{
    Q_OBJECT

public:
    ThreadGroupBox *group;
    std::array<ThreadRadioButton *, 4> modeButtons{};   // internal, external, average, VRF
    QButtonGroup *modeGroup = nullptr;
    QLabel *modeSaid = nullptr;   // a mode no radio names, as read
    std::array<ThreadCheckBox *, 4> sensorBoxes{};
    std::array<std::array<ThreadLineEdit *, 3>, 4> sensorEdits{};
    std::array<ThreadLabel *, 3> headings{};
    ThreadCheckBox *showRoomBox = nullptr;

public slots:
    void pushButtonOk_clicked();
    void applyVisibility();

protected:
    struct Form
    {
        const char *className;
        QString title;
        QString sensorText;   // "Temperature Sensor %1"
        bool vrfMode;
        bool showRoom;
        bool channelsAlways;
        BusOperation read, readPlain, save;
    };
    SensorMonitorPage(const Form &form, QWidget *parent);

    void clearFields() override;
    void captureInputs(int job) override;
    virtual bool vrfSupported(const DeviceState &) const { return false; }
    virtual bool showRoomSupported(const DeviceState &) const { return false; }
    int checkedMode() const;
    bool channels() const { return form.channelsAlways || channelNumbers; }
    // Whether the show-room switch is read and saved with the record.
    bool switchNeeded() const;

private:
    bool readMonitor();
    bool readShowRoomTemperature();
    AcOps::Values entryOfWidgets(int entry) const;
    // The values of an entry the user touched (a VRF mode picked ticks the
    // first sensor with it).
    AcOps::Values entryTouched(int entry) const;
    AcMarks::Editors entryEditors(int entry) const;
    AcMarks::Editors editors() const;
    void saveMonitor();
    void showVisibility(int mode, bool withChannels, bool vrfOffered);

    const Form form;
    bool channelNumbers = false;
    bool monitorRead = false;
    // The record after the AC number and the show-room switch as the device
    // holds them: a value the user left alone goes back as its bytes. The
    // switch read failing refuses the Save too.
    QByteArray monitorRecord, showRoomRecord;
    bool showRoomRead = false;
    struct Inputs
    {
        QByteArray entries;
        AcOps::Values showRoom;
        QByteArray showRoomRecord;
        AcMarks::Serials serials;
    } inputs;
};

class AirConditionerInfoPage2 : public SensorMonitorPage
{
    Q_OBJECT

public:
    explicit AirConditionerInfoPage2(QWidget *parent = nullptr);

    static bool supportsVrfRoomTemperature(const DeviceState &device);
    static bool supportsShowRoomTemperature(const DeviceState &device);

public slots:
    void setDlgChanged() override;
    void radioButtonTemperatureSensorMonitorSetting_clicked() { applyVisibility(); }

protected:
    bool vrfSupported(const DeviceState &device) const override { return supportsVrfRoomTemperature(device); }
    bool showRoomSupported(const DeviceState &device) const override { return supportsShowRoomTemperature(device); }
};

class AirConditionerInfoPage4 : public SensorMonitorPage
{
    Q_OBJECT

public:
    explicit AirConditionerInfoPage4(QWidget *parent = nullptr);

public slots:
    void radioButtonHumiditySensorMonitorSetting_clicked() { applyVisibility(); }
};

// "AC1 Sensor Advanced Settings": ten moods of eight temperature sensors,
// read and written in five blocks of two moods.
class AirConditionerInfoPage3 : public AcInfoPage
{
    Q_OBJECT

public:
    explicit AirConditionerInfoPage3(QWidget *parent = nullptr);

    ThreadCheckBox *enableBox;
    ThreadComboBox *moodCombo;
    std::array<ThreadCheckBox *, AcInfoOps::moodSensors> sensorBoxes;
    std::array<std::array<ThreadLineEdit *, 3>, AcInfoOps::moodSensors> sensorEdits;

public slots:
    void comboBoxChange(int index);
    void pushButtonOk_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

private:
    bool readSensorMoods();
    void saveSensorMoods();
    void storeShownMood();
    void showMood(int mood);
    // Whether a subnet or device shown is above 254 (typedOnly: typed so).
    bool typedBroadcast(bool typedOnly) const;

    // The moods left with such a number typed.
    QSet<int> broadcastMoods;

    QByteArray table;
    int shownMood = -1;
    bool loaded = false;
    // The head of the last block as held (the switch and the current mood):
    // left alone by the user, they go back as its bytes.
    QByteArray headRecord;
    AcMarks::Editors sensorEditors(int sensor) const;
    AcMarks::Editors headEditors() const;
    struct Inputs
    {
        QByteArray table;
        AcOps::Values head;
        QByteArray heldHead;
        AcMarks::Serials serials;
    } inputs;
};
