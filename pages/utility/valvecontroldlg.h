#pragma once

#include "devicepage.h"

class ThreadGroupBox;
class ThreadLabel;
class ThreadRadioButton;

// The page of an irrigation valve: its status, work mode, rain and snow
// delay, capacity unit and running status. Job 1 reads the firmware only;
// the device's settings requests and writes are not defined, so its Save
// buttons send nothing. No tab of the device window creates it yet.
class ValveControlDlg : public DevicePage
{
    Q_OBJECT

public:
    explicit ValveControlDlg(QWidget *parent = nullptr);

public slots:
    void setDlgChanged() {}
    void radioButtonIrrigationType_clicked();
    void radioButtonIrrigationOperateType_clicked();
    void pushButtonWorkMode_clicked() {}
    void pushButtonRainAndSnowDelayed_clicked() {}
    void pushButtonCapacityUnit_clicked() {}

protected:
    void clearFields() override;

    ThreadLabel *statusValues[3];
    ThreadRadioButton *byTime;
    ThreadRadioButton *byCapacity;
    ThreadRadioButton *single;
    ThreadRadioButton *cycle;
    ThreadGroupBox *timeGroup;
    ThreadGroupBox *capacityGroup;
    ThreadGroupBox *cycleGroup;
};
