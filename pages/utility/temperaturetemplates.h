#pragma once

#include "devicepage.h"

#include <atomic>

class QPushButton;
class QTableWidgetItem;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;
class ThreadSlider;
class ThreadTableWidget;

namespace TemperatureRecords {
// The minimum and maximum entries of a logic: 32 to 122 °F for unit 1, else 0 to 50 °C.
QStringList rangeEntries(int unit);
// The wire value of range entry index, and the entry of a wire value (-1: none).
int rangeValue(int unit, int index);
QString rangeText(int unit, int value);
// The calibration label: "-8 °C", "3 °F".
QString calibrationText(int value, int unit);
} // namespace TemperatureRecords

// The "Temperature" tab of panels: the sensor calibration and the temperature
// broadcast target (one record, temperaturecalibration.h; job 3 saves it)
// and the measured temperature in °C or °F (job 2 reads it).
class TemperatureTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    explicit TemperatureTemplate0(QWidget *parent = nullptr);

public slots:
    void setDlgChanged() {}
    void radioButtonTemperature_clicked();
    void pushButtonRead_clicked();
    void pushButtonTemperature_clicked();

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    Block *setting;
    ThreadSlider *calibrationSlider;
    ThreadLabel *calibrationLabel;
    ThreadCheckBox *broadcastBox;
    ThreadLineEdit *targetSubnet;
    ThreadLineEdit *targetDevice;
    QPushButton *saveButton;
    ThreadRadioButton *celsius;
    ThreadRadioButton *fahrenheit;
    ThreadLabel *temperatureLabel;
    ThreadLabel *unitLabel;
    QPushButton *readButton;

private:
    bool readTemperature();

    bool showFahrenheit = false;
};

// The "Temperature" tab of devices with two temperature logics: each logic's
// range and flag (job 3 saves them) and its eight commands, edited in the
// command-table editor.
class TemperatureTemplate1 : public DevicePage
{
    Q_OBJECT

public:
    explicit TemperatureTemplate1(QWidget *parent = nullptr);

public slots:
    void setDlgChanged() {}
    void checkBoxTemperatureLogic_toggled();
    void pushButtonTemperatureLogic_clicked();
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    ThreadComboBox *logicCombo;
    QPushButton *saveButton;
    ThreadCheckBox *enableLogic;
    ThreadComboBox *minimumCombo;
    // The range combo of the minimum (0) or maximum (1).
    ThreadComboBox *rangeCombo(int index) const;
    // The entries the unit's list has (a held value past them is an entry of its own).
    int listedEntries() const;
    // GUI thread, after the logic's read has been shown.
    void showHeldLimits(const QByteArray &limits);
    // The held value of a limit the list lacks, shown as its last entry; -1: none.
    int heldEntry[2] = {-1, -1};
    // What a limit goes out as.
    int limitOut(int index) const;
    ThreadComboBox *maximumCombo;
    ThreadCheckBox *enableFlag;
    ThreadLineEdit *flagNumber;
    ThreadComboBox *flagStatus;
    ThreadTableWidget *commandTable;

private:
    bool readTemperatureLogic();
    bool readLogicCommands();
    void saveLogic();

    Block *logic = nullptr;
    // The unit last read (1: °F), set by the job, judged by the range fields.
    std::atomic<int> unitByte{0};
    int jobLogic = 0;
    // The logic whose commands were read whole; -1 while none (GUI thread).
    int commandsReadLogic = -1;
};
