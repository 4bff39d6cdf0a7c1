#pragma once

#include "devicepage.h"
#include "powermeterrows.h"

class LogicPanel;
class QPushButton;
class QVBoxLayout;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLineEdit;

// The "Energy Meter" tab of a COM-port gateway that reads two Modbus energy
// meters: the chosen meter's parameter record (one block), the homepage row
// of the project that lists that meter, and the gateway's twelve
// logic blocks of that meter on a logic panel whose requests carry the meter
// index first.
class EnergyMeterTemplate1 : public DevicePage
{
    Q_OBJECT

public:
    enum Job {
        ReadAll = 1, ChangeMeter, SelectBlock, RefreshLogic, RefreshConditionStatus, RefreshCommands,
        SaveParameters, SaveStatus, SaveComment, SaveLogic
    };
    static constexpr int recordLength = 113;
    static constexpr int blocks = 12;

    explicit EnergyMeterTemplate1(QWidget *parent = nullptr);
    ~EnergyMeterTemplate1() override;

    LogicPanel *logicPanel() const { return panel; }
    Block *parameters() const { return meter; }

public slots:
    void comboBoxChange(int index);
    void pushButtonEnergyMeterParameter_clicked();

protected:
    void placeGroup(QGroupBox *group, Column column) override;
    void captureInputs(int job) override;
    void clearFields() override;

private:
    class Frame;
    void followEnable(bool enabled);
    void followMethod(int index);
    bool homepageAfterSave(const QByteArray &record);
    void homepageAfterRead(const QByteArray &record);

    ThreadComboBox *comboBoxEnergyMeter;
    ThreadCheckBox *checkBoxAddToHomepage;
    QPushButton *pushButtonEnergyMeterParameter;
    Block *meter = nullptr;
    LogicPanel *panel = nullptr;
    QVBoxLayout *columns[3] = {};
    // The meter a job works on, and the meter whose logic the panel shows.
    int jobMeter = 0;
    int shownMeter = 0;
    // The logic of the meter last picked came whole (GUI thread).
    bool logicRead = true;
    // Taken when the save starts, with what the user changed of them.
    bool listed = false;
    bool enabled = false;
    QString comment;
    PowerMeterRows::Edits edits;
    quint64 homepageSerial = 0;
};
