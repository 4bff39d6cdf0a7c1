#pragma once

#include "mydialog.h"

class ThreadComboBox;

// The parameter dialog of one energy meter of a COM-port gateway, opened
// from the gateway's "Energy Meter" tab: so far its meter choice and its own
// read; the readings themselves come with the IP-port gateway pages.
class IPPortEnergyMeterParameterDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit IPPortEnergyMeterParameterDlg(QWidget *parent = nullptr);

    // The meter to show (0 or 1), set before initDevice.
    int meterIndex = 0;

    // Selects the meter and starts the dialog's read.
    void initDevice();

    ThreadComboBox *meterCombo() const { return comboBoxEnergyMeter; }

private:
    ThreadComboBox *comboBoxEnergyMeter;
};
