#pragma once

#include "devicepage.h"

class QTableWidgetItem;
class ThreadComboBox;
class ThreadTableWidget;

// The "Security" tab of panels that operate a security module: the module's
// address and area kept in the panel, and the commands of its six remote keys.
class SecurityTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    explicit SecurityTemplate0(QWidget *parent = nullptr);

    ThreadComboBox *deviceCombo;
    ThreadComboBox *remoteKeyCombo;
    ThreadComboBox *securityDeviceCombo;
    ThreadTableWidget *commandTableWidget;
    Block *address = nullptr;

    void updateDeviceList() override;
    // The key number of a remote key on the panel's device type.
    static int keyNumber(int deviceType, int keyIndex);
    static bool hasAddressSetting(const DeviceState &device);

public slots:
    void comboBoxChange(int index);
    void setDlgChanged();
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);

protected:
    void beforeRead() override;
    void captureInputs(int job) override;
    void clearFields() override;

private:
    bool readKeyCommands();
    int jobKey = 0;
    int shownKey = 0;
    // The key whose commands came whole (GUI thread); -1: none.
    int keyReadWell = -1;
};
