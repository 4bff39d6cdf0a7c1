#pragma once

#include "acmarks.h"
#include "acops.h"
#include "acpagespec.h"
#include "acprojectrecord.h"
#include "devicepage.h"

#include <QPointer>

class AirConditioner;
class AirConditionerInfoMainPlatform;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;
class ThreadSlider;
class ThreadTableWidget;

// The "AirConditioner" tab of the panels and controllers that drive ACs: per
// AC the page enable flag, name and room, the AC type and its target, the AC
// control command table, the calibration and temperature broadcast, the
// thermostat control, the slave setting and the live status, and "Other
// Setup" for the AC information window. The members differ in data
// (AcPageSpec); a save before its group's good read is refused, and goes
// under the AC index its data were read for.
class AcControlPage : public DevicePage
{
    Q_OBJECT

public:
    ~AcControlPage() override;

    void refresh() override;

    const AcPageSpec &pageSpec() const { return spec; }
    // The AC index the page shows (0 on the one-AC members).
    int acIndex() const;
    AirConditionerInfoMainPlatform *infoWindow() const;

    // The widgets, for the tests and the family's members.
    ThreadComboBox *acCombo = nullptr;
    ThreadLineEdit *nameEdit = nullptr;
    ThreadCheckBox *enableBox = nullptr;
    ThreadComboBox *roomCombo = nullptr;
    QVector<ThreadRadioButton *> typeButtons;   // by type code
    // A type code no radio names, said beside them until a pick.
    QLabel *typeSaid = nullptr;
    ThreadLineEdit *subnetEdit = nullptr;
    ThreadLineEdit *deviceEdit = nullptr;
    ThreadComboBox *sectionCombo = nullptr;
    ThreadLineEdit *channelEdit = nullptr;
    ThreadLineEdit *modbusEdit = nullptr;
    ThreadLineEdit *indoorEdit = nullptr;
    ThreadComboBox *controlCombo = nullptr;
    ThreadTableWidget *commandTable = nullptr;
    ThreadSlider *calibrationSlider = nullptr;
    ThreadLabel *calibrationLabel = nullptr;
    ThreadCheckBox *broadcastBox = nullptr;
    ThreadLineEdit *targetSubnetEdit = nullptr;
    ThreadLineEdit *targetDeviceEdit = nullptr;
    ThreadCheckBox *automaticBox = nullptr;
    ThreadGroupBox *slaveGroup = nullptr;
    ThreadCheckBox *slaveBox = nullptr;
    ThreadComboBox *slaveCombo = nullptr;
    ThreadLineEdit *acNoEdit = nullptr;
    ThreadLineEdit *panelSubnetEdit = nullptr;
    ThreadLineEdit *panelDeviceEdit = nullptr;
    ThreadLabel *temperatureLabel = nullptr;
    ThreadLabel *temperatureUnitLabel = nullptr;
    ThreadRadioButton *celsiusButton = nullptr;
    ThreadRadioButton *fahrenheitButton = nullptr;
    AirConditioner *acWidget = nullptr;

public slots:
    void setDlgChanged();
    void updateStatus();
    void textChanged(QString text);
    void editingFinished();
    void valueChanged(int value);
    void radioButtonACType_clicked();
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonACStatus_clicked();
    void pushButtonACType_clicked();
    void pushButtonACControl_clicked();
    void pushButtonTemperature_clicked();
    void pushButtonKezThermostatACControl_clicked();
    void pushButtonOtherSetup_clicked();
    void pushButtonSlave_clicked();
    void radioButtonTemperature_clicked();
    void pushButtonRead_clicked();

protected:
    AcControlPage(const AcPageSpec &spec, QWidget *parent);

    void clearFields() override;
    void captureInputs(int job) override;

private:
    using Step = AcPageSpec::Step;
    using Item = AcOps::Item;

    // The AC picked is read anew, showing nothing of the one before.
    void readAcPicked();
    // The section the user picked is kept for its type.
    void sectionChanged(int index);

    // What a read left for the save of its group (written by the job, read
    // on the GUI thread while no job runs).
    struct ReadState
    {
        bool ok = false;
        int key = -1;          // the AC index (or slave NO) it was read for
        QByteArray record;
        QByteArray extra;      // the name's bytes as held, beside the enable bytes
        void clear() { *this = ReadState(); }
    };
    using Editors = AcMarks::Editors;
    using Serials = AcMarks::Serials;
    // Taken from the widgets on the GUI thread when a job starts.
    struct Inputs
    {
        int acIndex = 0;
        bool enabled = false;
        QString name;
        bool nameEdited = false;
        // The enable flag if touched, and the name's bytes to send.
        AcOps::Values enable;
        QByteArray nameBytes;
        int roomId = -1;
        // The row's edit: what the user picked, typed or ticked.
        AcProjectRecord::Edit project;
        quint64 roomMark = 0;
        // The values the user touched, each record's.
        AcOps::Values typeSetting;
        AcOps::Values broadcast;
        AcOps::Values thermostat;
        int slaveNo = 1;
        AcOps::Values slave;
        Serials enableSerials, typeSerials, broadcastSerials, thermostatSerials, slaveSerials;
        int controlIndex = -1;
        QString controlText;
        bool fahrenheit = false;
        int acItems = 1;
    };

    void buildPage();
    QGroupBox *buildSelectGroup();
    QGroupBox *buildTypeGroup();
    QGroupBox *buildControlGroup();
    QGroupBox *buildTemperatureGroup();
    QGroupBox *buildBroadcastGroup();
    QGroupBox *buildThermostatGroup();
    QGroupBox *buildOtherSetupGroup();
    QGroupBox *buildSlaveGroup();
    QGroupBox *buildStatusGroup();
    void fillRooms();
    ThreadLineEdit *numberEdit(QWidget *parent, bool zeroWhenLeftEmpty = true);
    void onGui(std::function<void()> change);

    bool passes(const Gate &gate, const DeviceState &state) const { return !gate || gate(state); }
    bool modbusBytes(const DeviceState &state) const { return passes(spec.vrf, state); }
    bool slaveSupported(const DeviceState &state) const { return spec.slaveCount > 0 && passes(spec.slaveSetting, state); }
    bool patchesOnly(const DeviceState &state) const { return spec.learnIrPatchesOnly && spec.learnIrPatchesOnly(state); }
    // The AC combo gets the entries of the device's type (GUI thread).
    void fitAcCount();
    // The AC entries the combo holds for a device, and the enable record
    // their flags make (one byte per entry, or the form's own bytes).
    int acItemsOf(const DeviceState &state) const;
    AcOps::Layout enableRecord(const DeviceState &state) const;
    int checkedTypeCode() const;
    AcOps::Values typeSettingOfWidgets() const;
    AcOps::Values broadcastOfWidgets() const;
    AcOps::Values slaveOfWidgets() const;
    Editors enableEditors() const;
    Editors typeEditors() const;
    Editors broadcastEditors() const;
    Editors thermostatEditors() const;
    Editors slaveEditors() const;
    // From the job: once the shows queued before have landed, the marks go
    // (a read), or those a save sent (clearIf).
    void clearMarks(const Editors &editors);
    void clearSent(const Serials &serials);
    void fillSectionItems();
    // The held section on the list shown, at item (its place there): one no
    // item names is said as read; GUI thread.
    void showHeldSection(int item);
    void updateAcTypeFieldVisibility();
    void updateAcNumberItems();
    // The calibration label: empty while no read has shown one.
    void showCalibration(int value);
    // A calibration the device holds, shown and editable (GUI thread).
    void showReadCalibration(int value);
    QString unitText() const;

    // The chain of job 1 and of the AC change; the reads and saves.
    void readChain(bool firstJob);
    bool runStep(Step step);
    bool readAcStatusAndName();
    // The enable flag of the AC into read; false when the device did not say it.
    bool readEnableFlag(int index, QByteArray &record, bool &enabled);
    bool readCombinationEnable(int index, bool &enabled);
    bool readEnableOnly();
    bool readTemperatureUnit();
    bool readAcTypeSetting();
    bool readTemperature();
    bool readBroadcastTemperature();
    bool readThermostatAcControl();
    bool readSlaveSetting();
    bool readAcControlCommands();
    bool readWidgetStatus();
    void updateJob();
    void saveAcStatusAndName();
    void saveNameAndRow(int index);
    void saveAcTypeSetting();
    void saveBroadcastTemperature();
    void saveThermostatAcControl();
    void saveSlaveSetting();

    // The AC index a request carries ([] on the keypads).
    QByteArray indexKey(int index) const;

    const AcPageSpec spec;
    AcProjectRecord projectRow(int index) const;

    ReadState enableRead, typeRead, broadcastRead, thermostatRead, slaveRead;
    // The AC's live status came whole: its control takes presses only then.
    bool widgetRead = false;
    // The AC whose whole chain was read last; -1 while none (GUI thread).
    int chainReadAc = -1;
    // The AC and control whose commands were read whole last; -1 while none
    // (GUI thread).
    QPair<int, int> commandsRead{-1, -1};
    // Where the type radios' picks are marked.
    QWidget *typeMark = nullptr;
    Inputs inputs;
    bool filling = false;
    // The device's unit: 0 °C, else °F (labels the calibration, refuses the
    // temperature commands).
    uchar temperatureUnit = 0;
    // Whether the slider shows a calibration a read brought (GUI thread).
    bool calibrationShown = false;
    int fcuSection = -1;
    int learnIrSection = -1;
    // The section byte the device holds (-1 before a read); GUI thread.
    int heldSection = -1;
    QPointer<AirConditionerInfoMainPlatform> infoPlatform;
    QButtonGroup *typeGroup = nullptr;
    // The groups the read chain shows in, and those of the reads on their own.
    QVector<QWidget *> chainGroups;
    QWidget *controlGroup = nullptr;
    QWidget *temperatureGroup = nullptr;
    QVector<QWidget *> addressWidgets, sectionWidgets, modbusWidgets, channelWidgets;
};
