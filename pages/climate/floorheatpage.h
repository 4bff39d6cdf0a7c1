#pragma once

#include "devicepage.h"
#include "field.h"

#include <QStringList>
#include <atomic>
#include <functional>

class FloorHeater;
class QLabel;
class QPushButton;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadSlider;

// What tells the members of the floor-heat family apart.
struct FloorHeatSpec
{
    // How the "Limit Tolerance Control" travels: the list of every heater
    // ([count, values…], a count of 0xF8 meaning one), one checked value
    // ([0xF8, value], saved as [value]) or one counted value ([any, value],
    // saved as [1, value]).
    enum class Tolerance { List, Checked, CountedOne };
    // Where the range and the page enable come from: the temperature unit and
    // the range record, or the keypad's page enable and range records.
    enum class RangeSource { Device, Keypad };

    const char *className;
    // Heaters the "Floor Heat:" combo offers; 0: no combo, one heater.
    std::function<int(int deviceType)> heaters;
    Gate hasChannelByte;
    Gate hasObjectType;
    Gate hasSlaveSetting;
    Gate hasLimitTolerance;
    Tolerance tolerance = Tolerance::List;
    // Whether the parameter save asks for the tolerance before the object type.
    bool toleranceCheckedFirst = false;
    QStringList slaveItems;
    bool slaveWarning = false;
    RangeSource range = RangeSource::Device;
    bool statusWidget = true;
    // Job numbers: heater changed (0: none), slave changed, range save,
    // parameter save (with the tolerance), slave save.
    struct Jobs
    {
        int heaterChanged;
        int slaveChanged;
        int saveRange;
        int saveParameters;
        int saveSlave;
    } jobs;
};

// The "Floor Heat" tabs: a device's floor heaters, each with its temperature
// range and page enable, its parameter record (control object, temperature
// source and sensors), its limit tolerance and slave setting, its status
// widget and its row in the app project. Members differ only in their spec.
class FloorHeatPage : public DevicePage
{
    Q_OBJECT

public:
    FloorHeatPage(const FloorHeatSpec &spec, QWidget *parent = nullptr);
    ~FloorHeatPage() override;

    const FloorHeatSpec &spec() const { return memberSpec; }

public slots:
    void setDlgChanged();
    void radioButtonTemperatureSetting_clicked();
    void pushButtonFHStatus_clicked();

protected:
    void placeGroup(QGroupBox *group, Column column) override;
    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;

    // The low (0) or high (1) limit slider.
    ThreadSlider *slider(int which) const;
    // Beside the sliders: what each limit stands for.
    QLabel *valueLabels[2] = {nullptr, nullptr};
    // 0-based heater the page shows (0 without a selector).
    int heater() const;

    ThreadComboBox *heaterCombo = nullptr;
    ThreadLineEdit *nameEdit = nullptr;
    ThreadComboBox *roomCombo = nullptr;
    QPushButton *projectSave = nullptr;
    ThreadComboBox *toleranceCombo = nullptr;
    ThreadComboBox *slaveCombo = nullptr;
    FloorHeater *status = nullptr;
    Block *rangeBlock = nullptr;
    Block *enableBlock = nullptr;
    Block *toleranceBlock = nullptr;
    Block *parameterBlock = nullptr;
    Block *slaveBlock = nullptr;

private:
    void buildSelectGroup();
    void addRangeBlocks();
    void addToleranceBlock();
    void addParameterBlock();
    void addSlaveBlock();
    void buildLayout();

    bool readUnit();
    bool readStatus();
    void readHeater();
    void applyTemperatureLimits();
    void showSliderValue(int index);
    void keepSliderOrder(int index, int value);
    // The limits the device holds (as read or last saved), from the worker.
    void holdLimits(const QByteArray &limits);
    // What a limit stands for: its held value while the user left its slider alone.
    int limitValue(int index) const;
    void showProjectRow();
    // The heater picked is read anew, showing nothing of the one before.
    void readHeaterPicked();
    bool parametersComplete();
    bool slaveComplete();
    QString unitText() const;

    FloorHeatSpec memberSpec;
    QVector<QGroupBox *> leftGroups;
    QGroupBox *selectGroup = nullptr;
    QLabel *objectTypeLabel = nullptr;
    QVector<QWidget *> sensorWidgets;
    QVector<QWidget *> heaterWidgets;
    // GUI thread; -1 before a read.
    int heldLimits[2] = {-1, -1};
    QVector<ReadStep> heaterChain;

    std::atomic<int> unitFlag{0};
    // The heater a job works on (taken at its start) and the heater whose
    // tolerance the combo shows.
    std::atomic<int> jobHeater{0};
    std::atomic<int> shownHeater{0};
    // The heater whose reads all went well since the page or the heater
    // changed; -1: none. Its project row is saved only then.
    std::atomic<int> heaterReadWell{-1};
    // The heater whose status was read well last; -1: none.
    std::atomic<int> statusReadWell{-1};
};
